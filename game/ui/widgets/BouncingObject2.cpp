/*
 * Each switch-on restarts the pulse from the scale saved in Awake, with a newly drawn length and
 * delay.
 */
#include "game/ui/widgets/BouncingObject2.h"

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/tween/Tweens.h"

namespace varnok {

void BouncingObject2::Awake() { _startScale = transform()->localScale(); }

void BouncingObject2::OnEnable() {
  Clear();
  const float time = engine::Random::Range(_time.min, _time.max);
  const float delay = engine::Random::Range(_delay.min, _delay.max);
  // Here `_delta` is a factor: a start scale of 2 with 1.1 heads for 2.2 where the curve reaches
  // 1.
  engine::Tweens::Scale(transform(), _startScale * _delta, time)
      .SetEase(_curve)
      .SetLoops(-1, engine::LoopType::Restart)
      .SetDelay(delay);
}

void BouncingObject2::Clear() {
  engine::Tweens::Kill(gameObject());
  transform()->SetLocalScale(_startScale);
}

}  // namespace varnok
