#pragma once
// Drones: `count` laser drones circling the hero at `radius` and `height`, evenly spread
// and turning at radialSpeed degrees per second; each drone picks its own targets and hits
// them (Perk_Drone_Drone). A higher level takes over the drones and the orbit clock of the
// level before it, feeds them its own values and adds the missing drones; the top of the
// line, the super drone, merges them into one.
//
// Its simulator twin (SimDroneController) flies the same orbit around the simulated hero
// and hits the same way, without launch, beam or marker; each level's twin starts afresh.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/templates/Template.h"
#include "game/perks/APerk.h"
#include "game/perks/drones/DroneRules.h"
#include "game/perks/drones/IPerk_Drone_Listener.h"
#include "game/sim/SimPerkImpl.h"
#include "game/sim/SimUnits.h"

namespace varnok {

class Perk_Drone_Drone;

class Perk_Drone : public APerk, public IPerk_Drone_Listener {
 public:
  int count = 0;                      // drones of this level
  float damageMod = 0;                // × the hero's BonusDamage per hit
  float damageConst = 0;              // added per hit
  float damageRad = 0;                // a drone's attack radius on the ground plane
  float shootTimer = 0;               // seconds between two hits of one drone
  float radius = 0;                   // the orbit around the hero
  float radialSpeed = 0;              // degrees per second
  float height = 0;                   // the orbit's world height
  float droneFollowSpeed = 2;         // how fast a drone follows its orbit point
  engine::TemplateRef droneTemplate;  // carries a Perk_Drone_Drone

  // What the line keeps in the battle: the drones (taken over level by level) and the orbit
  // clock.
  struct Runtime : PerkRuntime {
    std::vector<engine::Ref<Perk_Drone_Drone>> drones;
    float timer = 0;
  };

  // The drones' view of this level.
  float DroneSpeed() const override { return droneFollowSpeed; }
  float DamageRad() const override { return damageRad; }
  float DamageMod() const override { return damageMod; }
  float DamageConst() const override { return damageConst; }
  float ShootTimer() const override { return shootTimer; }
  const std::string& StatName() const override { return statName; }

  // One frame of the orbit: the clock and every drone's orbit point.
  void OnUpdate(Runtime& runtime, float dt) const;

  // --- Simulator twin ---------------------------------------------------------------------
  // One simulated drone: it follows its orbit point at droneFollowSpeed and holds on the
  // living enemy within damageRad (three-dimensional) that was nearest to the hero when it
  // was picked, hitting it every shootTimer seconds, unrounded.
  class SimDrone : public ISimUpdate {
   public:
    engine::Vector3 Pos;
    engine::Vector3 TargetPos;
    const Perk_Drone* perkData = nullptr;
    SimEnemyRef target;
    HitClock shootTimer;

    void SimUpdate(float dt, SimBattle& battle) override;
  };

  // The twin: `count` drones made at the hero, their orbit at the hero's height, the orbit
  // clock from 0. Nothing is taken over from the level before.
  class SimDroneController : public ISimPerkImpl {
   public:
    explicit SimDroneController(const Perk_Drone& perk) : perk(&perk) {}

    void OnApply(SimBattle& battle) override;
    void OnRemove(SimBattle& battle) override;
    void SimUpdate(float dt, SimBattle& battle) override;

    const Perk_Drone* perk;
    std::vector<SimDrone*> simDrones;
    float timer = 0;

   private:
    // The drones outlive their removal: a level taken by a kill in the middle of the update
    // phase leaves them in that phase's snapshot, stepped once more.
    std::vector<std::unique_ptr<SimDrone>> owned_;
  };

  std::shared_ptr<ISimPerkImpl> CreateSimImpl(std::shared_ptr<const ASimPerkExtraData> data) const override;

 protected:
  void OnApply() override;
  void OnRemove() override;
};

}  // namespace varnok
