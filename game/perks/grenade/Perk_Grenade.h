#pragma once
// Grenade: every shootCooldown seconds (the first after startCD) a volley of grenades is
// thrown, launchDelay apart, each at one of the three on-screen enemies nearest the hero
// that the volley has not aimed at yet. A grenade flies an arc to where its enemy stood
// at the throw and bursts there: every on-screen enemy within expRadius takes the hit and,
// when set, the debuff.
//
// The clock is PerkTiming's VolleyTimer and VolleyRoutine; the aim, the arc and the burst
// reach are GrenadeRules, so the simulator's twin throws the same volleys.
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

 protected:
  void OnApply() override;
  void OnRemove() override;

 private:
  engine::Routine LaunchCrt() const;
};

}  // namespace varnok
