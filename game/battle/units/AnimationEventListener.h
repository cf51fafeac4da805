#pragma once
// Sits beside a unit's animator and turns the clips' "Attack" / "attack" events into the
// OnAttack event its abilities listen to: the blow lands or the projectile leaves exactly
// on the animation's hit frame, headless or in the window alike.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace varnok {

class AnimationEventListener : public engine::Component {
 public:
  engine::Event<> OnAttack;

  void Attack() { OnAttack.Invoke(); }
  void attack() { OnAttack.Invoke(); }

  void OnAnimationEvent(const std::string& name) override {
    if (name == "Attack" || name == "attack") OnAttack.Invoke();
  }
};

}  // namespace varnok
