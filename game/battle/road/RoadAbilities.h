#pragma once
// The simplified abilities of the road mode. The hero's shot picks its target like the main
// battle's but never turns the hero, reaches only its template range, sets its trigger as
// soon as it has a target, flies at its own speed and hits for the hero's BonusDamage alone.
// The enemies' walk heads for the hero wherever it has got to, renewed every frame.
#include "game/battle/units/UnitAbility_Enemy_Move.h"
#include "game/battle/units/UnitAbility_Hero_RangeAttack.h"

namespace varnok {

class RoadAbility_Hero_RangeAttack : public UnitAbility_Hero_RangeAttack {
 public:
  float MaxRange() const override { return UnitAbility::MaxRange(); }
  void Tick(float dt) override;
  void OnProjectileHit(Unit* t) override;
  float GetSpeedMod() override { return 1; }
};

class RoadAbility_Enemy_Move : public UnitAbility_Enemy_Move {
 public:
  void Prepare(Unit* unit) override;
  void Play() override { WalkToHero(); }
  void Tick(float dt) override;

 private:
  // Walks to the first unit of the other side on screen, when there is one.
  void WalkToHero();
};

}  // namespace varnok
