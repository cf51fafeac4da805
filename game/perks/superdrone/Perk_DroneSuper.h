#pragma once
// Super drone, the top of the drone line: the small drones fly together to mergePos and
// vanish, and one large drone (a Perk_Drone_Drone fed by this perk, with a RocketHolder)
// appears there. A control routine on the game-flow manager then steers it every frame:
// at the enemy nearest to it within MaxRadius of the centre, else to random points between
// MinRadius and MaxRadius, never inside MinRadius of the point above the tower.
//
// The merge is hosted on the large drone itself, which exists (shrunk to nothing) from the
// moment the perk is taken: a wave win in the middle of the merge stops only the steering,
// so the merge still ends with the large drone launched, parked at the merge point, still
// firing. Without small drones of this battle (a resumed battle) there is no merge.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/templates/Template.h"
#include "game/perks/APerk.h"
#include "game/perks/drones/IPerk_Drone_Listener.h"

namespace varnok {

class Perk_Drone_Drone;

class Perk_DroneSuper : public APerk, public IPerk_Drone_Listener {
 public:
  float damageMod = 0;    // × the hero's BonusDamage per beam hit
  float damageConst = 0;  // added per beam hit
  float damageRad = 0;    // the beam's reach on the ground plane; three quarters end a chase
  float shootTimer = 0;   // seconds between two beam hits
  float speed = 0;        // units per second
  float minRadius = 0;    // the roaming ring, in units of the hero's Range
  float maxRadius = 0;
  float height = 0;                   // flight height
  engine::TemplateRef droneTemplate;  // carries a Perk_Drone_Drone and a RocketHolder
  float mergeTime = 0.5f;
  engine::Vector3 mergePos{0, 2, 0};

  struct Runtime : PerkRuntime {
    engine::Ref<Perk_Drone_Drone> drone;
    engine::RoutineHandle controlCrt;
  };

  // The roaming ring from the hero's current Range.
  float MinRadius() const;
  float MaxRadius() const;
  bool IsEnemyInCircle(const Unit& unit) const;

  // The large drone's view of this perk.
  float DroneSpeed() const override { return speed; }
  float DamageRad() const override { return damageRad; }
  float DamageMod() const override { return damageMod; }
  float DamageConst() const override { return damageConst; }
  float ShootTimer() const override { return shootTimer; }
  const std::string& StatName() const override { return statName; }

  // One step of the control routine: target choice, steering, keep-out, height.
  void ControlStep(Perk_Drone_Drone& drone, engine::Ref<Unit>& target) const;

 protected:
  void OnApply() override;
  void OnRemove() override;

 private:
  engine::Routine MergeCrt(std::vector<engine::Ref<Perk_Drone_Drone>> drones,
                           engine::Ref<Perk_Drone_Drone> large) const;
  engine::Routine ControlCrt(engine::Ref<Perk_Drone_Drone> drone) const;
  // The large drone takes over: fed by this perk, its launcher on, its launch started.
  void Unveil(Perk_Drone_Drone& large) const;
};

}  // namespace varnok
