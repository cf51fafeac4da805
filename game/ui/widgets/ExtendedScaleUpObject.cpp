/*
 * Every move cancels the object's running tweens before it starts its own, so the latest call
 * decides the size. The Force methods and ClearScaleUpAndDown set the size at once, without a
 * tween.
 */
#include "game/ui/widgets/ExtendedScaleUpObject.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace varnok {

const ScaleUpObjectData& ExtendedScaleUpObject::Data() {
  // Copied once, so later edits to `_customData` show in GetData but no longer change the moves.
  if (!_data) _data = _customData;
  return *_data;
}

void ExtendedScaleUpObject::Cancel() { engine::Tweens::Kill(gameObject()); }

void ExtendedScaleUpObject::ScaleUp(bool ignoreTimeScale) {
  Cancel();
  engine::Tweens::Scale(transform(), Data().ToScaleUp, StepTime())
      .SetEase(Data().AnimationCurve)
      .SetUpdate(ignoreTimeScale);
}

void ExtendedScaleUpObject::ScaleDown(std::function<void()> onComplete, bool ignoreTimeScale) {
  Cancel();
  engine::Tween tween = engine::Tweens::Scale(transform(), Data().FromScaleUp, StepTime())
                            .SetEase(Data().AnimationCurve)
                            .SetUpdate(ignoreTimeScale);
  // An empty function is never handed to the tween.
  if (onComplete) tween.OnComplete(std::move(onComplete));
}

void ExtendedScaleUpObject::ForceScaleUp() {
  Cancel();
  transform()->SetLocalScale(Data().ToScaleUp);
}

void ExtendedScaleUpObject::ForceScaleDown() {
  Cancel();
  transform()->SetLocalScale(Data().FromScaleUp);
}

void ExtendedScaleUpObject::ClearScaleUpAndDown() {
  Cancel();
  transform()->SetLocalScale(Data().FromScaleUp);
}

void ExtendedScaleUpObject::ScaleUpAndDown(bool ignoreTimeScale) {
  ClearScaleUpAndDown();
  engine::Ref<ExtendedScaleUpObject> self(this);
  // With a `TimeScaleUp` of 0.25 each way takes 0.125 s. The way down is created only when the way
  // up completes, and the Ref covers the object being destroyed in between.
  engine::Tweens::Scale(transform(), Data().ToScaleUp, StepTime()).SetUpdate(ignoreTimeScale).OnComplete([self] {
    ExtendedScaleUpObject* o = self.get();
    if (o == nullptr) return;
    engine::Tweens::Scale(o->transform(), o->Data().FromScaleUp, o->StepTime()).SetEase(o->Data().AnimationCurve);
  });
}

}  // namespace varnok
