/*
 * ScaleUp always restarts from `_from`, whatever scale an earlier run left behind. With the
 * default curve, flat at 0, the scale stays at `_from`.
 */
#include "game/ui/widgets/ScaleUpObject.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace varnok {

void ScaleUpObject::Start() {
  if (playOnAwake) ScaleUp();
}

void ScaleUpObject::ScaleUp() {
  Clear();
  transform()->SetLocalScale(_from);
  engine::Tween tween = engine::Tweens::Scale(transform(), _to, _time).SetEase(_curve);
  if (loop) {
    tween.SetLoops(-1, engine::LoopType::Restart);
  } else {
    // A Ref, because the object may be gone when the tween completes.
    engine::Ref<engine::GameObject> self(gameObject());
    tween.OnComplete([self] {
      if (self) engine::Tweens::Kill(self.get());
    });
  }
}

void ScaleUpObject::Clear() { engine::Tweens::Kill(gameObject()); }

}  // namespace varnok
