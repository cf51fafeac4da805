#pragma once
// Meteor rain: bursts of meteors falling on random points of a ring around the hero, each
// marked by a ground circle; after damageDelay a meteor hits every on-screen enemy within
// damageRadius of its point, and both objects go destroyDelay later.
//
// The burst clock is the shared Burst of PerkTiming; where a meteor lands (SpawnPoint) and
// what it hits (InImpact) are rules on plain data, so the simulator's twin drops the same
// meteors with its own generator.
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/templates/Template.h"
#include "game/core/RandomSource.h"
#include "game/perks/APerk.h"
#include "game/perks/PerkTiming.h"
#include "game/sim/SimPerkImpl.h"
#include "game/sim/SimPool.h"
#include "game/sim/SimUnits.h"

namespace varnok {

class Perk_MeteorRain : public APerk {
 public:
  float damageMod = 0;
  float damageConst = 0;
  float damageDelay = 0;   // seconds from a meteor's appearance to its impact
  float damageRadius = 0;  // absolute
  float startCooldown = 1;
  float cooldown = 0;
  float duration = 0;
  int shotsCount = 0;
  float minSpawnRange = 0;  // the landing ring, in units of the hero's Range
  float maxSpawnRange = 0;
  float minRandomShotDelay = 0;
  float maxRandomShotDelay = 0;
  engine::TemplateRef meteorTemplate;
  engine::TemplateRef circleTemplate;
  float destroyDelay = 0;  // seconds from the impact until both objects go

  struct Runtime : PerkRuntime {
    Burst burst;
  };

  BurstTuning BurstSettings() const {
    return {shotsCount, startCooldown, cooldown, duration, minRandomShotDelay, maxRandomShotDelay};
  }
  // The landing point around `center` (kept at its height): `inCircle`, a point drawn in the
  // unit disc, gives the direction (none when it is 1e-5 long or less); `rangeDraw`, drawn
  // between minSpawnRange and maxSpawnRange, times the hero's Range gives the distance.
  static engine::Vector3 SpawnPoint(engine::Vector3 center, engine::Vector2 inCircle, float rangeDraw, float heroRange);
  // The two draws in their order (the direction, then the distance) from `random`.
  template <RandomSource G>
  engine::Vector3 GetSpawnPosition(engine::Vector3 center, float heroRange, G& random) const {
    const engine::Vector2 direction = random.insideUnitCircle();
    const float rangeDraw = random.Range(minSpawnRange, maxSpawnRange);
    return SpawnPoint(center, direction, rangeDraw, heroRange);
  }
  // An enemy at `position` is hit by a meteor landing on `impact` (three-dimensional).
  bool InImpact(engine::Vector3 impact, engine::Vector3 position) const {
    return engine::Vector3::Distance(impact, position) <= damageRadius;
  }

  void OnUpdate(Runtime& runtime, float dt);

  // The simulator's twin: the same bursts of meteors around the simulated hero, drawn from
  // the battle's generator, each hitting every living enemy in its circle damageDelay later.
  class SimMeteorRainController : public ISimPerkImpl {
   public:
    explicit SimMeteorRainController(const Perk_MeteorRain& perk) : perk_(&perk) {}

    // Joins the update list and starts the cooldown. Meteors already falling when the twin
    // leaves still land: like the live routines, they outlive the perk.
    void OnApply(SimBattle& battle) override;
    void OnRemove(SimBattle& battle) override;
    void SimUpdate(float dt, SimBattle& battle) override;

    const Burst& State() const { return burst_; }
    // Meteors launched and not yet landed.
    size_t Falling() const { return meteors_.InUse(); }

   private:
    // One falling meteor, with the timing of the battle's delayed actions: its delay
    // counts down each step, and at 0 or below it lands and leaves the update list.
    class SimMeteor : public ISimUpdate {
     public:
      SimMeteorRainController* owner = nullptr;
      engine::Vector3 impact;
      float delay = 0;

      void SimUpdate(float dt, SimBattle& battle) override;
    };

    void Shoot(SimBattle& battle);
    void Land(SimMeteor& meteor, SimBattle& battle);

    const Perk_MeteorRain* perk_;
    Burst burst_;
    SimPool<SimMeteor> meteors_;
    std::vector<SimEnemyRef> scratch_;  // the enemies a landing meteor may hit
  };

  std::shared_ptr<ISimPerkImpl> CreateSimImpl(std::shared_ptr<const ASimPerkExtraData> data) const override;

 protected:
  void OnApply() override;
  void OnRemove() override;

 private:
  engine::Routine ShootCrt() const;
};

}  // namespace varnok
