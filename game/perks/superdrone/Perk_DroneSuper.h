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
//
// Its simulator twin (SimDroneSuperController) is the large drone alone, from the hero's
// position at once: the steering without height or keep-out, the beam and the rocket
// volleys (SimRocketFlight), all in one object.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/templates/Template.h"
#include "game/perks/APerk.h"
#include "game/perks/PerkTiming.h"
#include "game/perks/drones/DroneRules.h"
#include "game/perks/drones/IPerk_Drone_Listener.h"
#include "game/perks/superdrone/SimRocketFlight.h"
#include "game/sim/SimPerkImpl.h"
#include "game/sim/SimPool.h"
#include "game/sim/SimUnits.h"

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

  // --- Simulator twin ---------------------------------------------------------------------
  // The large drone's launcher and its rocket's flight, from the drone template's
  // RocketHolder and that holder's rocket template.
  struct SimDroneSuperExtraData : ASimPerkExtraData {
    // The rocket template's Rocket.
    float autoTargetDelay = 1;
    float speed = 5;
    float rotateSpeed = 1;
    float lifeTime = 5;
    // The RocketHolder.
    float damageMod = 0.5f;
    float damageConst = 1;
    float explosionRadius = 1;
    float explosionDistance = 0.1f;
    float cooldown = 5;
    float rocketCount = 3;
    float launchdelay = 0.25f;
    float launchHeight = 2;
    float launchRadius = 0.5f;
  };
  // Read from the templates (main thread). A template without a RocketHolder, or a holder
  // with nothing it can launch, gives a rocketCount of 0: the live drone fires nothing.
  std::shared_ptr<ASimPerkExtraData> GetSimExtraData() const override;

  // The twin: one object that hunts within maxRadius × Range of the centre, roams to points
  // drawn out to the ring otherwise, holds its beam on its target and fires a volley every cooldown, the first in
  // its first step, all rockets of a volley at once from the hero.
  class SimDroneSuperController : public ISimPerkImpl {
   public:
    // A rocket of the volleys: it homes as SimRocketFlight flies, and its blast (the
    // launcher's radius and damage, the hero's BonusDamage at that moment) goes off at its
    // target or at the end of its life.
    class SimRocket : public ISimUpdate, public SimRocketFlight {
     public:
      SimDroneSuperController* controller = nullptr;
      const SimDroneSuperExtraData* extraData = nullptr;

      void SimUpdate(float dt, SimBattle& battle) override;
    };

    // Without extra data (or with another kind) the drone fires no rockets.
    SimDroneSuperController(const Perk_DroneSuper& perk, std::shared_ptr<const ASimPerkExtraData> data);

    void OnApply(SimBattle& battle) override;
    void OnRemove(SimBattle& battle) override;
    void SimUpdate(float dt, SimBattle& battle) override;

    const Perk_DroneSuper* perk;
    std::shared_ptr<const SimDroneSuperExtraData> extraData;
    engine::Vector3 Pos;
    engine::Vector3 TargetPos;
    SimEnemyRef target;
    HitClock shootTimer;
    VolleyTimer rocketTimer;

    size_t RocketsInFlight() const { return rockets_.InUse(); }

   private:
    void Launch(SimBattle& battle);

    SimRocketTuning rocketTuning_;
    // Shared by the rockets, which leave through their own step; a volley under way when
    // the drone is removed still flies and bursts.
    SimPool<SimRocket> rockets_;
    std::vector<SimEnemyRef> blastScratch_;
    bool applied_ = false;
  };

  std::shared_ptr<ISimPerkImpl> CreateSimImpl(std::shared_ptr<const ASimPerkExtraData> data) const override;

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
