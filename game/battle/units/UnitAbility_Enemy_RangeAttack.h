#pragma once
// An enemy's shot from where it stopped (a spitter that keeps its distance): available
// with a foe on screen in range, it sets the attack trigger, and the animation's attack
// event launches a projectile at the first foe in range; the blow lands on arrival
// (source "enemy"), also when the shooter died while it flew.
#include <string>

#include "engine/core/Event.h"
#include "engine/templates/Template.h"
#include "game/battle/units/UnitAbility.h"

namespace varnok {

class UnitAbility_Enemy_RangeAttack : public UnitAbility, public IProjectileHitListener {
 public:
  float damage = 1;
  std::string animation;
  engine::TemplateRef projectileTemplate;  // an object with a Projectile

  bool IsAvail() override;
  bool IsPlay() override { return cooldownLeft > 0; }
  void Prepare(Unit* unit) override;
  void Play() override;

  // damage + the actor's BonusDamage.
  void OnProjectileHit(Unit* t) override;

 private:
  void OnAttack();
  engine::ScopedSubscription attackSub_;
};

}  // namespace varnok
