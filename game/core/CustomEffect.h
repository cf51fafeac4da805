#pragma once
// A spawned visual effect that plays itself and removes its object after its lifetime,
// unless it is endless (then whoever spawned it destroys it).
#include "engine/core/Component.h"
#include "engine/fx/Effect.h"

namespace varnok {

class CustomEffect : public engine::Component {
 public:
  engine::Ref<engine::Effect> effect;
  bool IsEndless = false;
  float lifeTime = 1;  // seconds of game time

  void Awake() override;
};

}  // namespace varnok
