#pragma once
// Ricochet: a hero bullet that hits an enemy may, with activateChance, send `count` visible
// bullets hopping on from it, each hop to a random on-screen enemy within stepRange of the
// last one (only the last one is excluded, so a chain may come back), with the damage
// fading by damageStepFade after each hop. A hop whose target dies in flight ends its chain.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/templates/Template.h"
#include "game/perks/APerk.h"

namespace varnok {

class Perk_Ricochet : public APerk {
 public:
  float activateChance = 0;
  int count = 1;  // chains started per success
  float damageMod = 0;
  float damageConst = 0;
  float stepRange = 0;  // the longest hop
  float stepCount = 0;  // hops continue while the hop index is below it
  float damageStepFade = 0;
  engine::TemplateRef bulletTemplate;
  engine::TemplateRef hitFX;  // optional
  float bulletSpeed = 1;      // units per second

  // Seconds a hop over `distance` flies; a speed of 0 or less arrives at once.
  float FlightTime(float distance) const { return bulletSpeed > 0 ? distance / bulletSpeed : 0; }

  // The hero's bullet struck `enemy` (alive or just killed by it).
  void OnBulletHit(Unit* enemy);

 protected:
  void OnApply() override;
  void OnRemove() override;

 private:
  engine::Routine RicochetCrt(engine::Ref<Unit> enemy, engine::Vector3 enemyPoint, float damage) const;
};

}  // namespace varnok
