#pragma once
// The two clocks most perks run on, as plain data with step functions, so a live perk (on
// the battle's scaled frame time) and its simulator twin (on the fixed step, with its own
// generator) share one rule and allocate nothing:
//
//  - VolleyTimer + VolleyRoutine: every `shootCooldown` seconds (the first after
//    `startCD`) a volley of `count` items, the first at once, then a wait of
//    `launchDelay` seconds before each next one. A wait always lasts a frame, so a delay
//    of 0 or shorter than a frame still gives one item per frame. Volleys may overlap:
//    each is its own routine. (The simulator's twins throw a whole volley in one step.)
//  - Burst: after `startCooldown`, for `duration` seconds, up to `shotsCount` shots at
//    random intervals between `minRandomShotDelay` and `maxRandomShotDelay`, the first in
//    the frame the burst starts; then `cooldown` until the next burst. Shots left when the
//    duration ends are dropped. The countdown only runs while it is above 0, so a start
//    cooldown (or a cooldown) of 0 or less never starts a burst (or a second one).

#include "engine/core/Routine.h"
#include "game/core/RandomSource.h"

namespace varnok {

// --- Cooldown and volley ------------------------------------------------------------------

struct VolleyTuning {
  float startCD = 0;        // seconds to the first volley
  float shootCooldown = 0;  // seconds from one volley's start to the next
  int count = 1;            // items per volley
  float launchDelay = 0;    // seconds between two items of a volley
};

// The cooldown between volleys.
struct VolleyTimer {
  float timer = 0;

  void Start(const VolleyTuning& tuning) { timer = tuning.startCD; }
  // Counts `dt` down; true when a volley is due now (the timer reloads with shootCooldown).
  // `canFire` false (no battle controller) holds an expired timer until it can fire.
  bool Step(float dt, const VolleyTuning& tuning, bool canFire = true) {
    timer -= dt;
    if (timer > 0 || !canFire) return false;
    timer = tuning.shootCooldown;
    return true;
  }
};

// The live volley: a routine (host it on the game-flow manager) that calls `launch` for
// each item and waits `launchDelay` seconds of scaled time between two of them, never
// catching up: each wait starts when the item before it left. `launch` returns false to
// end the volley early (the battle is gone).
template <class Launch>
engine::Routine VolleyRoutine(int count, float launchDelay, Launch launch) {
  for (int i = 0; i < count; ++i) {
    if (i > 0) co_await engine::WaitForSeconds(launchDelay);
    if (!launch()) co_return;
  }
}

// --- Burst ----------------------------------------------------------------------------------

struct BurstTuning {
  int shotsCount = 0;
  float startCooldown = 1;
  float cooldown = 0;
  float duration = 0;
  float minRandomShotDelay = 0;
  float maxRandomShotDelay = 0;
};

struct Burst {
  float currentCooldown = 0;
  float currentShotDelay = 0;
  float currentDuration = 0;
  int shotsLeft = 0;

  void Start(const BurstTuning& tuning) {
    currentCooldown = tuning.startCooldown;
    currentShotDelay = 0;
    currentDuration = 0;
    shotsLeft = 0;
  }
  bool InBurst() const { return currentDuration > 0; }

  // The cooldown: counts down while above 0 (and `canCount`, a battle controller exists);
  // reaching 0 or below starts a burst.
  void TryStartShots(float dt, const BurstTuning& tuning, bool canCount = true) {
    if (currentCooldown <= 0 || !canCount) return;
    currentCooldown -= dt;
    if (currentCooldown > 0) return;
    currentDuration = tuning.duration;
    shotsLeft = tuning.shotsCount;
    currentShotDelay = 0;
  }
  // The burst: true when a shot fires in this step. Firing uses one shot and draws the next
  // delay from `random`, before the caller draws anything for the shot itself.
  template <RandomSource G>
  bool TryUpdateShots(float dt, const BurstTuning& tuning, G& random) {
    if (currentDuration <= 0) return false;
    currentDuration -= dt;
    if (currentDuration <= 0) {
      currentCooldown = tuning.cooldown;
      return false;
    }
    currentShotDelay -= dt;
    if (currentShotDelay > 0) return false;
    return Shoot(tuning, random);
  }
  // One shot if any is left: the shot counts and the next delay is drawn.
  template <RandomSource G>
  bool Shoot(const BurstTuning& tuning, G& random) {
    if (shotsLeft < 1) return false;
    --shotsLeft;
    currentShotDelay = random.Range(tuning.minRandomShotDelay, tuning.maxRandomShotDelay);
    return true;
  }
  // One frame of the whole pattern: the cooldown, then the burst.
  template <RandomSource G>
  bool Step(float dt, const BurstTuning& tuning, G& random, bool canCount = true) {
    TryStartShots(dt, tuning, canCount);
    return TryUpdateShots(dt, tuning, random);
  }
};

}  // namespace varnok
