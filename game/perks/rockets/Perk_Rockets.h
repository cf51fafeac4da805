#pragma once
// Rockets: every `cooldown` seconds (the first after startCD) a volley of homing rockets
// leaves the hero's "RocketLaunchPos", launchdelay apart. Each first heads for a point
// launchHeight above its launcher (scattered by launchRadius), then homes (Rocket) or
// flies to the most crowded spot (RocketBig) and blows up with the "rocket" source.
//
// The clock is PerkTiming's VolleyTimer and VolleyRoutine. The rockets themselves (Rocket)
// and their rules (RocketRules: the count, the first aim, the turn, the blast) are the
// super drone launcher's, so both launchers fire the same rockets.
#include "engine/core/Routine.h"
#include "engine/templates/Template.h"
#include "game/perks/APerk.h"
#include "game/perks/PerkTiming.h"
#include "game/perks/superdrone/RocketRules.h"

namespace varnok {

class Perk_Rockets : public APerk {
 public:
  static constexpr const char* kLaunchPoint = "RocketLaunchPos";

  float damageMod = 0.5f;
  float damageConst = 1;
  float explosionRadius = 1;  // absolute; a big rocket multiplies it by the hero's Range
  float explosionDistance = 0.1f;
  float cooldown = 5;
  float rocketCount = 3;  // a fractional count fires one more
  float launchdelay = 0.25f;
  float launchHeight = 2;
  float launchRadius = 0.5f;
  engine::TemplateRef rocketTemplate;  // carries a Rocket or a RocketBig
  float startCD = 1;
  float minRadius = 0;  // a big rocket's spot ring, in units of the hero's Range
  float maxRadius = 1;

  struct Runtime : PerkRuntime {
    VolleyTimer timer;
  };

  VolleyTuning VolleySettings() const {
    return {startCD, cooldown, RocketRules::CountOf(rocketCount), launchdelay};
  }

  // The numbers of a rocket's flight that live on the rocket template, which a simulated
  // rocket needs and only the main thread may read.
  struct FlightData {
    float autoTargetDelay = 1;
    float speed = 5;
    float rotateSpeed = 1;
    float lifeTime = 5;  // the template's selfDestructDelay
  };
  // Read from the template's Rocket (or RocketBig) component; a Rocket's defaults when the
  // template has none.
  FlightData TemplateFlight() const;

  void OnUpdate(Runtime& runtime, float dt);
  // Launches one rocket; false without a battle, which ends the volley.
  bool LaunchRocket() const;

 protected:
  void OnApply() override;
  void OnRemove() override;

 private:
  engine::Routine LaunchCrt() const;
};

}  // namespace varnok
