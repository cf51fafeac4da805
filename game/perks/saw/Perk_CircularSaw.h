#pragma once
// Circular saw: a saw that a control routine on the game-flow manager steers, once per
// frame, towards the enemy farthest from it among those within the hero's range of the
// centre, or to wander points on a ring around the centre when there is none; the saw
// itself (CircularSaw) cuts what is within its radius. Every cut reports "CircularSaw".
//
// Taking the next level stops this level's routine and makes a new saw at the hero; the
// old saw stays parked at its last steering point, cutting with its own level's values,
// until the level object goes. A wave win stops the routine the same way.
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/templates/Template.h"
#include "game/perks/APerk.h"
#include "game/perks/saw/IPerk_Saw_Listener.h"

namespace varnok {

class CircularSaw;

class Perk_CircularSaw : public APerk, public IPerk_Saw_Listener {
 public:
  // Every cut's damage source, whatever the asset's statName.
  static inline const std::string kSource = "CircularSaw";

  float damageMod = 0;              // × the hero's BonusDamage per cut
  float damageConst = 0;            // added per cut
  float damageRad = 0;              // cutting radius on the ground plane; half of it ends a chase
  float damageTimer = 0;            // seconds between two cuts
  float speed = 0;                  // units per second
  float height = 0;                 // the saw's flight height
  engine::TemplateRef sawTemplate;  // carries a CircularSaw
  engine::TemplateRef hitFX;        // optional, spawned on every enemy cut

  // What this level keeps in the battle it runs in.
  struct Runtime : PerkRuntime {
    engine::Ref<CircularSaw> saw;
    engine::RoutineHandle controlCrt;
  };

  // Hunted: within the hero's Range of the world origin.
  bool IsEnemyInCircle(const Unit& unit) const;

  // The saw's view of this level.
  float Speed() const override { return speed; }
  float Damage() const override { return HitDamage(damageMod, damageConst); }
  float DamageRadius() const override { return damageRad; }
  float ShootTimer() const override { return damageTimer; }
  const std::string& StatName() const override { return kSource; }
  const engine::TemplateRef& HitFX() const override { return hitFX; }

  // One step of the control routine for `saw`: the target choice and the steering.
  void ControlStep(CircularSaw& saw, engine::Ref<Unit>& target) const;

 protected:
  void OnApply() override;
  void OnRemove() override;

 private:
  engine::Routine ControlCrt(engine::Ref<CircularSaw> saw) const;
};

}  // namespace varnok
