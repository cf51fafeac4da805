#pragma once
// Mines: every shootCooldown seconds (the first after startCD) a volley of `count` mines
// is laid, launchDelay apart, at random points of a ring around the centre (minRadius to
// maxRadius, not scaled by the hero's Range). A mine grows in, arms, then waits until an
// enemy comes within expRadius or its lifeTime runs out or the battle ends; after an
// expDelay fuse it hits every on-screen enemy within expRadius (source "mine"), once.
//
// The clock is PerkTiming's VolleyTimer and VolleyRoutine; the laying point, the reach
// and the armed wait are MineRules, so the simulator's twin lays the same mines.
#include "engine/core/Routine.h"
#include "engine/templates/Template.h"
#include "game/perks/APerk.h"
#include "game/perks/PerkTiming.h"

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

 protected:
  void OnApply() override;
  void OnRemove() override;

 private:
  engine::Routine LaunchCrt() const;
};

}  // namespace varnok
