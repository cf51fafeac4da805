#pragma once
// Mines: every shootCooldown seconds (the first after startCD) a volley of `count` mines
// is laid, launchDelay apart, at random points of a ring around the centre (minRadius to
// maxRadius, not scaled by the hero's Range). A mine grows in, arms, then waits until an
// enemy comes within expRadius or its lifeTime runs out or the battle ends; after an
// expDelay fuse it hits every on-screen enemy within expRadius (source "mine"), once.
//
// The clock is PerkTiming's VolleyTimer and VolleyRoutine; the laying point, the reach
// and the armed wait are MineRules, so the simulator's twin lays the same mines.
//
// The twin lays a whole volley in one step around the hero, between expRadius and 1 times
// the hero's Range; its mines arm in kSimPrepareTime and burn a kSimFuse fuse.
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/templates/Template.h"
#include "game/perks/APerk.h"
#include "game/perks/PerkTiming.h"
#include "game/perks/mines/MineRules.h"
#include "game/sim/SimPerkImpl.h"
#include "game/sim/SimPool.h"
#include "game/sim/SimUnits.h"

namespace varnok {

class Perk_Mine : public APerk {
 public:
  static constexpr const char* kSource = "mine";

  float shootCooldown = 0;
  int count = 0;
  float launchDelay = 0.2f;
  float minRadius = 1;  // the laying ring, absolute
  float maxRadius = 3;
  float lifeTime = 0;       // seconds an armed mine waits before it goes off anyway
  float activateDelay = 0;  // seconds the arming (the radius marker growing) takes
  float scaleTime = 0.25f;  // seconds the mine takes to grow in
  float expRadius = 0;      // trigger and blast radius, absolute
  float expDelay = 0;       // fuse, seconds
  float damageMod = 0;
  float damageConst = 0;
  float startCD = 1;
  engine::TemplateRef mineTemplate;  // carries a Perk_MineImpl

  // What a laid mine keeps of its perk: a copy, so the mine depends on nothing else.
  struct MineTuning {
    float minRadius = 1;
    float maxRadius = 3;
    float lifeTime = 0;
    float activateDelay = 0;
    float scaleTime = 0.25f;
    float expRadius = 0;
    float expDelay = 0;
    float damageMod = 0;
    float damageConst = 0;
  };

  struct Runtime : PerkRuntime {
    VolleyTimer timer;
  };

  VolleyTuning VolleySettings() const { return {startCD, shootCooldown, count, launchDelay}; }
  MineTuning Tuning() const {
    return {minRadius, maxRadius, lifeTime, activateDelay, scaleTime, expRadius, expDelay, damageMod, damageConst};
  }

  void OnUpdate(Runtime& runtime, float dt);
  // Lays one mine; false without a battle, which ends the volley.
  bool LayMine() const;

  class SimMineController;

  // A simulated mine at `Pos`: it arms for prepareTime, watches until its life runs out
  // or an enemy comes within reach, burns its fuse, blasts and goes back to its layer's
  // pool. Once it has gone off it is its own delayed blast.
  class SimMine final : public ISimUpdate {
   public:
    void SimUpdate(float dt, SimBattle& battle) override;

    engine::Vector3 Pos;
    const Perk_Mine* perkData = nullptr;
    float prepareTime = MineRules::kSimPrepareTime;
    MineRules::MineWatch watch;  // holds lifeTimeLeft
    float fuse = MineRules::kSimFuse;
    SimMineController* layer = nullptr;

   private:
    bool EnemyInReach(const SimBattle& battle) const;
  };

  // The twin: the live volley clock on the battle's step and generator.
  class SimMineController final : public ISimPerkImpl {
   public:
    explicit SimMineController(const Perk_Mine& perk) : perk(&perk) {}

    void OnApply(SimBattle& battle) override;
    void OnRemove(SimBattle& battle) override;
    void SimUpdate(float dt, SimBattle& battle) override;

    const Perk_Mine* perk;
    VolleyTimer timer;

   private:
    friend class Perk_Mine::SimMine;

    SimPool<SimMine> mines_;
    std::vector<SimEnemyRef> blast_;  // scratch of a blast
  };

  std::shared_ptr<ISimPerkImpl> CreateSimImpl(std::shared_ptr<const ASimPerkExtraData> data) const override;

 protected:
  void OnApply() override;
  void OnRemove() override;

 private:
  engine::Routine LaunchCrt() const;
};

}  // namespace varnok
