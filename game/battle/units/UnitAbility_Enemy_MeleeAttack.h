#pragma once
// An enemy's blow at the tower: available once the enemy stands at the tower with a foe in
// range; playing sets the attack trigger, and the animation's attack event lands the blow
// on the first foe in range (source "enemy").
#include <string>

#include "engine/core/Event.h"
#include "game/battle/units/UnitAbility.h"

namespace varnok {

class UnitAbility_Enemy_MeleeAttack : public UnitAbility {
 public:
  float damage = 1;
  std::string animation;

  bool IsAvail() override;
  bool IsPlay() override { return cooldownLeft > 0; }
  void Prepare(Unit* unit) override;
  void Play() override;

 private:
  void OnAttack();
  engine::ScopedSubscription attackSub_;
};

}  // namespace varnok
