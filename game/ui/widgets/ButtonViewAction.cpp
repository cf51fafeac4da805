/*
 * The data object makes an action that holds its own copy of the settings and the start scale, and
 * each Play begins again from that scale.
 */
#include "game/ui/widgets/ButtonViewAction.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace varnok {

std::unique_ptr<ButtonViewAction> ScaleUpData::Create() const { return std::make_unique<ScaleUpAction>(*this); }

ScaleUpAction::ScaleUpAction(const ScaleUpData& data) : _data(data), _transform(data.object) {
  if (engine::Transform* t = _transform.get()) _startScale = t->localScale();
}

void ScaleUpAction::Play() {
  engine::Transform* t = _transform.get();
  if (t == nullptr) return;
  engine::Tweens::Kill(t);
  t->SetLocalScale(_startScale);
  engine::Tween tween = engine::Tweens::Scale(t, _data.To, _data.Time).SetEase(_data.Curve);
  // A loop has no end to return from, so it gets no completion callback.
  if (_data.IsLoop) {
    tween.SetLoops(-1, engine::LoopType::Restart);
    return;
  }
  // The callback captures a Ref and a copy of the scale rather than `this`, so it does not depend
  // on the action still existing.
  engine::Ref<engine::Transform> target = _transform;
  const engine::Vector3 start = _startScale;
  tween.OnComplete([target, start] {
    if (engine::Transform* o = target.get()) {
      engine::Tweens::Kill(o);
      o->SetLocalScale(start);
    }
  });
}

}  // namespace varnok
