#pragma once
// The large drone's rocket launcher: while a battle runs, a volley of homing rockets every
// `cooldown` seconds (the first a cooldown after it starts), `rocketCount` rockets
// `launchdelay` seconds apart, each aimed first above the launcher and then homing on its
// own. Its clock and volleys are hosted on itself, so a wave win does not stop them; once
// no battle runs it stops for good.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/templates/Template.h"
#include "game/perks/PerkTiming.h"

namespace varnok {

class RocketHolder : public engine::Component {
 public:
  float damageMod = 0.5f;
  float damageConst = 1;
  float explosionRadius = 1;       // absolute
  float explosionDistance = 0.1f;  // a rocket explodes this close to its target
  float cooldown = 5;              // seconds from one volley's start to the next
  float rocketCount = 3;           // a fractional count launches one more
  float launchdelay = 0.25f;       // seconds between two rockets of a volley
  float launchHeight = 2;
  float launchRadius = 0.5f;
  engine::TemplateRef rocketTemplate;  // carries a Rocket

  const engine::TemplateRef& RocketTemplate() const { return rocketTemplate; }
  VolleyTuning Volleys() const;
  int VolleysStarted() const { return volleys_; }

  void Start() override;
  void Update() override;

 private:
  // One rocket; false ends the volley (no battle, nothing to launch).
  bool LaunchRocket();

  VolleyTimer timer_;
  bool running_ = false;
  int volleys_ = 0;
};

}  // namespace varnok
