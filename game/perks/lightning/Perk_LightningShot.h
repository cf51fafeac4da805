#pragma once
// Lightning shot: bursts of lightning strikes on enemies near the hero. Each strike hits
// one on-screen enemy within rangeMod × the hero's Range, the nearest with nearbyChance,
// else one drawn uniformly, and shows a bolt from above onto it that follows it.
//
// The burst clock is the shared Burst of PerkTiming; the target rule is PickTarget, on
// plain data, so the simulator's twin plays the same strikes with its own generator.
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/templates/Template.h"
#include "game/core/RandomSource.h"
#include "game/perks/APerk.h"
#include "game/perks/PerkTiming.h"
#include "game/sim/SimPerkImpl.h"
#include "game/sim/SimUnits.h"

namespace varnok {

class Perk_LightningShot : public APerk {
 public:
  float damageMod = 0;
  float damageConst = 0;
  int shotsCount = 0;
  float startCooldown = 1;
  float cooldown = 0;
  float duration = 0;
  float rangeMod = 1;
  float nearbyChance = 0;
  float minRandomShotDelay = 0;
  float maxRandomShotDelay = 0;
  engine::TemplateRef shockFX;  // attached to the struck enemy; optional
  float lightningTime = 0;      // seconds a bolt stays visible
  float startYOffset = 0;       // height above the enemy the bolt starts at
  engine::TemplateRef boltTemplate;

  // What the perk keeps in the battle it runs in.
  struct Runtime : PerkRuntime {
    Burst burst;
  };

  BurstTuning BurstSettings() const {
    return {shotsCount, startCooldown, cooldown, duration, minRandomShotDelay, maxRandomShotDelay};
  }
  // How far a strike reaches from the hero.
  float StrikeRange(float heroRange) const { return rangeMod * heroRange; }
  // Among `count` candidates ordered nearest first: a draw u in [0, 1]; below nearbyChance
  // the nearest (0), otherwise a uniform pick. -1 with no candidate, and then nothing is drawn.
  template <RandomSource G>
  int PickTarget(int count, G& random) const {
    if (count <= 0) return -1;
    const float u = random.Range(0.0f, 1.0f);
    if (u < nearbyChance) return 0;
    return random.Range(0, count);
  }

  // One frame of the live perk: the burst, and a strike when one is due.
  void OnUpdate(Runtime& runtime, float dt);
  // One strike: a target, the damage and the bolt. Lost when nothing is in range.
  void Strike();

  // The simulator's twin: the same bursts and strikes in a simulated battle, around the
  // simulated hero, over every living enemy, with the battle's generator; no bolts.
  class SimLightningShotController : public ISimPerkImpl {
   public:
    explicit SimLightningShotController(const Perk_LightningShot& perk) : perk_(&perk) {}

    void OnApply(SimBattle& battle) override;
    void OnRemove(SimBattle& battle) override;
    void SimUpdate(float dt, SimBattle& battle) override;

    // The cooldown; reaching 0 starts a burst.
    void SimTryStartShots(float dt);
    // The burst; a strike when it fires one.
    void SimTryUpdateShots(float dt, SimBattle& battle);
    // A strike the burst has just counted: the target and the hit, lost without a target.
    void SimShoot(SimBattle& battle);
    // The target of a strike by PickTarget among the enemies in reach, nearest first.
    bool SimTryGetTarget(SimBattle& battle, SimEnemyRef& target);

    const Burst& State() const { return burst_; }

   private:
    struct Candidate {
      float sqrDistance;
      int order;  // spawn order: equally near enemies keep it
      SimEnemyRef ref;
    };

    const Perk_LightningShot* perk_;
    Burst burst_;
    std::vector<Candidate> candidates_;  // scratch, sized to the battle's enemy capacity
  };

  std::shared_ptr<ISimPerkImpl> CreateSimImpl(std::shared_ptr<const ASimPerkExtraData> data) const override;

 protected:
  void OnApply() override;
  void OnRemove() override;

 private:
  engine::Routine ShowLightningCrt(engine::Ref<Unit> target) const;
};

}  // namespace varnok
