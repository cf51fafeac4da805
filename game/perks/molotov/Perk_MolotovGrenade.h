#pragma once
// Molotov grenade: every shootCooldown seconds (the first after startCD) a volley of
// bottles is thrown, launchDelay apart, at random points of a ring around the centre
// (minRadius..maxRadius times the hero's Range). Where a bottle lands it leaves a fire
// zone (a DebuffArea) that keeps giving its debuff to the enemies inside for
// areaLifeTime seconds. Bottles aim at nobody and deal no damage themselves.
#include <memory>

#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/templates/Template.h"
#include "game/perks/APerk.h"
#include "game/perks/PerkTiming.h"
#include "game/perks/grenade/GrenadeRules.h"

namespace varnok {

struct UnitBuffData;

class Perk_MolotovGrenade : public APerk {
 public:
  float shootCooldown = 0;
  float startCD = 1;
  float count = 1;  // a fractional count throws one more
  float launchDelay = 0.2f;
  float minRadius = 0.5f;  // the landing ring, in units of the hero's Range
  float maxRadius = 1;
  float bulletSpeed = 1;
  float bulletHeight = 1;
  engine::TemplateRef bulletTemplate;  // carries a Perk_Grenade_Bullet
  engine::TemplateRef bulletHitFX;     // optional; scaled uniformly by areaRadius
  float areaRadius = 1;                // absolute
  float areaLifeTime = 5;
  std::shared_ptr<UnitBuffData> areaDebuff;
  float areaDebuffUpdateTime = 1;
  engine::TemplateRef zoneTemplate;  // carries a DebuffArea

  struct Runtime : PerkRuntime {
    VolleyTimer timer;
  };

  VolleyTuning VolleySettings() const {
    return {startCD, shootCooldown, GrenadeRules::ThrowCount(count), launchDelay};
  }
  // The landing point around the origin: `inCircle`, drawn in the unit disc, gives the
  // direction (none when it is 1e-5 long or less); `radiusDraw`, drawn between minRadius
  // and maxRadius, times the hero's Range gives the distance.
  static engine::Vector3 LandingPoint(engine::Vector2 inCircle, float radiusDraw, float heroRange);

  void OnUpdate(Runtime& runtime, float dt);
  // Throws one bottle; false without a battle, which ends the volley.
  bool FireGrenade() const;
  // A bottle lands at `point`: the splash and the zone (also after the battle's end).
  void Land(engine::Vector3 point) const;

 protected:
  void OnApply() override;
  void OnRemove() override;

 private:
  engine::Routine LaunchCrt() const;
};

}  // namespace varnok
