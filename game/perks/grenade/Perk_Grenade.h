#pragma once
// Grenade: every shootCooldown seconds (the first after startCD) a volley of grenades is
// thrown, launchDelay apart, each at one of the three on-screen enemies nearest the hero
// that the volley has not aimed at yet. A grenade flies an arc to where its enemy stood
// at the throw and bursts there: every on-screen enemy within expRadius takes the hit and,
// when set, the debuff.
//
// The clock is PerkTiming's VolleyTimer and VolleyRoutine; the aim, the arc and the burst
// reach are GrenadeRules, so the simulator's twin throws the same volleys.
//
// The twin throws a whole volley in one step, every grenade landing kSimFlightTime later;
// its bursts always deal their hit (zero factors included) and give no debuff.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/templates/Template.h"
#include "game/perks/APerk.h"
#include "game/perks/PerkTiming.h"
#include "game/perks/grenade/GrenadeRules.h"
#include "game/sim/SimPerkImpl.h"
#include "game/sim/SimPool.h"
#include "game/sim/SimUnits.h"

namespace varnok {

struct UnitBuffData;

class Perk_Grenade : public APerk {
 public:
  float shootCooldown = 0;
  float count = 1;  // a fractional count throws one more
  float launchDelay = 0.2f;
  float damageMod = 0;
  float damageConst = 0;
  std::shared_ptr<UnitBuffData> debuff;  // optional
  float expRadius = 0;                   // absolute
  float startCD = 1;
  float bulletSpeed = 1;
  float bulletHeight = 1;
  engine::TemplateRef bulletTemplate;  // carries a Perk_Grenade_Bullet
  engine::TemplateRef bulletHitFX;     // optional; its child tagged "NeedScale" is sized by expRadius

  struct Runtime : PerkRuntime {
    VolleyTimer timer;
  };

  VolleyTuning VolleySettings() const {
    return {startCD, shootCooldown, GrenadeRules::ThrowCount(count), launchDelay};
  }
  // A debuff-only grenade deals no damage (the twin deals it anyway).
  bool DealsDamage() const { return damageMod > 0 || damageConst > 0; }

  void OnUpdate(Runtime& runtime, float dt);
  // Throws one grenade. `targets` holds the enemies this volley aimed at so far. False
  // without a battle, which ends the volley.
  bool FireGrenade(std::vector<engine::Ref<Unit>>& targets) const;
  // The burst at `point`: the effect, then the hits and debuffs while a battle runs.
  void Burst(engine::Vector3 point) const;

  class SimGrenadeContoller;

  // A simulated grenade in flight to its burst point `Pos`; it bursts when `flyTime` runs
  // out and goes back to its thrower's pool.
  class SimGrenade final : public ISimUpdate {
   public:
    void SimUpdate(float dt, SimBattle& battle) override;

    engine::Vector3 Pos;
    const Perk_Grenade* perkData = nullptr;
    float flyTime = GrenadeRules::kSimFlightTime;
    SimGrenadeContoller* thrower = nullptr;
  };

  // The twin: the live volley clock and aim, on the battle's step and generator.
  class SimGrenadeContoller final : public ISimPerkImpl {
   public:
    explicit SimGrenadeContoller(const Perk_Grenade& perk) : perk(&perk) {}

    void OnApply(SimBattle& battle) override;
    void OnRemove(SimBattle& battle) override;
    void SimUpdate(float dt, SimBattle& battle) override;

    const Perk_Grenade* perk;
    VolleyTimer timer;

   private:
    friend class Perk_Grenade::SimGrenade;
    engine::Vector3 AimPoint(SimBattle& battle);

    SimPool<SimGrenade> grenades_;
    std::vector<SimEnemyRef> blast_;  // scratch of a burst
    // The volley that last aimed at each enemy slot: a volley is thrown within one step,
    // so no slot changes hands while it is read.
    std::vector<uint32_t> aimedBy_;
    uint32_t volley_ = 0;
  };

  std::shared_ptr<ISimPerkImpl> CreateSimImpl(std::shared_ptr<const ASimPerkExtraData> data) const override;

 protected:
  void OnApply() override;
  void OnRemove() override;

 private:
  engine::Routine LaunchCrt() const;
};

}  // namespace varnok
