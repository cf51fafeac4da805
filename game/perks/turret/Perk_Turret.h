#pragma once
// Turret: every shootCooldown seconds (the first after startCD) `count` laser turrets are
// placed, launchDelay apart, around the centre at minSpawnRadius..maxSpawnRadius times the
// hero's Range, each on the best of ten spots (the one farthest from the turrets already
// standing). A turret grows in, shows its ring, then burns the nearest enemy in its reach
// (rangeMod × Range) until its lifeTime runs out.
//
// The clock is PerkTiming's VolleyTimer and VolleyRoutine; the spot, the target, the aim and
// the shot clock are TurretRules, so the simulator's twin plays the same turrets.
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/templates/Template.h"
#include "game/perks/APerk.h"
#include "game/perks/PerkTiming.h"
#include "game/perks/turret/SimLaserTurret.h"
#include "game/perks/turret/TurretRules.h"
#include "game/sim/SimPool.h"

namespace varnok {

class Perk_Turret : public APerk, public TurretRules::GunFields {
 public:
  float shootCooldown = 0;
  int count = 0;
  float launchDelay = 0.2f;
  float minSpawnRadius = 0.5f;  // in units of the hero's Range
  float maxSpawnRadius = 1;
  float startCD = 1;
  float lifeTime = 0;
  engine::TemplateRef turretTemplate;  // carries a Perk_TurretImpl

  struct Runtime : PerkRuntime {
    VolleyTimer timer;
  };

  float LifeTime() const { return lifeTime; }

  VolleyTuning VolleySettings() const { return {startCD, shootCooldown, count, launchDelay}; }

  void OnUpdate(Runtime& runtime, float dt);
  // Places one turret on the best spot; false without a battle, which ends the launch.
  bool PlaceTurret() const;

  class SimTurretContoller;

  // A simulated turret: it acts from the step it is placed until its lifeTime has run.
  class SimTurret final : public SimLaserTurret {
   public:
    const Perk_Turret* perkData = nullptr;
    float lifeTime = 0;  // seconds left
    SimTurretContoller* controller = nullptr;

    void SimUpdate(float dt, SimBattle& battle) override;
  };

  // The simulator's turret perk: every shootCooldown seconds (the first after startCD) the
  // whole launch of `count` turrets stands at once, each on the best of ten spots around
  // the hero, spaced from this controller's own turrets. Its turrets are pooled.
  class SimTurretContoller final : public ISimPerkImpl {
   public:
    explicit SimTurretContoller(const Perk_Turret& perk) : perk(&perk) {}
    // Takes its standing turrets off the battle's list; the battle must still exist.
    ~SimTurretContoller() override;
    SimTurretContoller(const SimTurretContoller&) = delete;
    SimTurretContoller& operator=(const SimTurretContoller&) = delete;

    const Perk_Turret* perk;
    std::vector<SimTurret*> All;  // its standing turrets, in placement order
    VolleyTimer timer;

    void OnApply(SimBattle& battle) override;
    // No more launches; the standing turrets finish their lifetime.
    void OnRemove(SimBattle& battle) override;
    void SimUpdate(float dt, SimBattle& battle) override;

    // A turret whose lifetime ran out leaves the battle and goes back to the pool.
    void Retire(SimTurret& turret, SimBattle& battle);

   private:
    void Place(SimBattle& battle);

    SimPool<SimTurret> pool_;
    SimBattle* battle_ = nullptr;
  };

  std::shared_ptr<ISimPerkImpl> CreateSimImpl(std::shared_ptr<const ASimPerkExtraData> data) const override;

 protected:
  void OnApply() override;
  void OnRemove() override;

 private:
  engine::Routine LaunchCrt() const;
};

}  // namespace varnok
