/*
 * Both bounces pass through Clear first, which puts back the scale saved in Awake, so bounces in
 * quick succession never add up.
 */
#include "game/ui/widgets/BouncingObject.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace varnok {

void BouncingObject::Awake() { _startScale = transform()->localScale(); }

void BouncingObject::Bounce(bool ignoreTimeScale) {
  Clear();
  // `_delta` is added, not multiplied: a start scale of 1 with 0.2 reaches 1.2 where the curve
  // reaches 1.
  engine::Tweens::Scale(transform(), _startScale + _delta, _time)
      .SetEase(_curve)
      .SetLoops(_repeatCount)
      .SetUpdate(ignoreTimeScale);
}

void BouncingObject::Bounce2(std::function<void()> onComplete) {
  Clear();
  engine::Tweens::Scale(transform(), _startScale + _delta, _time).SetEase(_curve2).OnComplete(std::move(onComplete));
}

void BouncingObject::Clear() {
  engine::Tweens::Kill(gameObject());
  transform()->SetLocalScale(_startScale);
}

}  // namespace varnok
