#pragma once
// The hero's automatic shot. Each play opens a window of one cooldown: within it the hero
// picks the nearest on-screen enemy in range (keeping its target unless another is clearly
// nearer), turns to it, and sets the attack trigger once when it faces it; the animation's
// attack event launches the arcing projectile, whose arrival deals the damage.
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/templates/Template.h"
#include "game/battle/units/UnitAbility.h"

namespace varnok {

class UnitAbility_Hero_RangeAttack : public UnitAbility, public IProjectileHitListener {
 public:
  // --- Template ---------------------------------------------------------------------------
  float damage = 1;
  std::string animation;                  // the attack trigger
  engine::TemplateRef projectileTemplate; // an object with a Projectile
  float turnRate = 360;                   // slerp factor per second
  float fireAngle = 5;                    // degrees off the target at which it may fire
  float targetChangeDiff = 0.95f;         // a new target must be this much nearer

  // --- Runtime ------------------------------------------------------------------------------
  bool animPlay = false;  // the trigger was set in this window
  Unit* Target() const { return _target.get(); }
  // Also the battle controller's PlayerTarget.
  void SetTarget(Unit* target);

  // The hero's current Range stat.
  float MaxRange() const override;
  void Tick(float dt) override;
  bool IsAvail() override;
  bool IsPlay() override { return cooldownLeft > 0; }
  void Prepare(Unit* unit) override;
  void Play() override;

  // Damage on arrival: base + BonusDamage × (RangeDamageMultiplier × distance + 1), the
  // chance bonuses, the boss factor, the sure kill; then ProcessDamage ("hero") and
  // OnBulletHit (also on a target that already died).
  void OnProjectileHit(Unit* t) override;
  // 1 + Range / the upgrades' largest Range: a longer range flies faster.
  float GetSpeedMod() override;

 protected:
  // Within a play window: drops a dead or distant target and takes the nearest on-screen
  // enemy in range unless the current one is about as near (targetChangeDiff). The target
  // after that; null outside a window or with no enemy in range.
  Unit* UpdateTarget();

 private:
  void OnAttack();

  engine::Ref<Unit> _target;
  engine::ScopedSubscription attackSub_;
};

}  // namespace varnok
