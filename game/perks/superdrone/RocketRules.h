#pragma once
// The homing rocket's rules on plain data, for the live rockets and the simulator's: how
// many a volley holds, where a launch aims, how far a rocket turns in a step, when it has
// arrived and whom its blast reaches, and the volley clock of a launcher.
#include <cmath>
#include <limits>

#include "engine/math/Vector.h"
#include "game/perks/PerkTiming.h"

namespace varnok::RocketRules {

// A volley launches while the rocket index is below the (fractional) count: 2.5 gives 3,
// 0 or less gives none. Counts beyond the int range saturate.
inline int CountOf(float rocketCount) {
  if (!(rocketCount > 0)) return 0;
  const double whole = std::ceil(static_cast<double>(rocketCount));
  return whole >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(whole);
}

// A launcher's volleys: every `cooldown` seconds, `rocketCount` rockets `launchdelay`
// apart. The live launcher waits a cooldown before its first volley; the simulated one
// fires its first at once.
inline VolleyTuning Volley(float cooldown, float rocketCount, float launchdelay, bool firstAtOnce) {
  return {firstAtOnce ? 0.0f : cooldown, cooldown, CountOf(rocketCount), launchdelay};
}

// The first aim of a launch: above the launch point by launchHeight and scattered on the
// ground plane by `inCircle` (a point drawn in the unit disc) × launchRadius.
inline engine::Vector3 LaunchAim(engine::Vector3 launchPos, float launchHeight, float launchRadius,
                                 engine::Vector2 inCircle) {
  return launchPos + engine::Vector3(inCircle.x * launchRadius, launchHeight, inCircle.y * launchRadius);
}

// The same as a unit flight direction (zero when the aim is 1e-5 long or less), for a
// rocket that starts along it rather than turning to face it.
inline engine::Vector3 LaunchDirection(float launchHeight, float launchRadius, engine::Vector2 inCircle) {
  const engine::Vector3 aim = LaunchAim(engine::Vector3::zero(), launchHeight, launchRadius, inCircle);
  const float length = aim.magnitude();
  return length > 1e-5f ? aim / length : engine::Vector3::zero();
}

// The flight direction turned towards `toTarget` by at most rotateSpeed × dt radians,
// keeping its length.
inline engine::Vector3 Turn(engine::Vector3 direction, engine::Vector3 toTarget, float rotateSpeed, float dt) {
  const float length = direction.magnitude();
  const engine::Vector3 turned = engine::Vector3::RotateTowards(direction, toTarget, rotateSpeed * dt, 0);
  const float turnedLength = turned.magnitude();
  return turnedLength > 1e-12f ? turned * (length / turnedLength) : direction;
}

inline bool Arrived(engine::Vector3 rocket, engine::Vector3 target, float explosionDistance) {
  return engine::Vector3::Distance(rocket, target) <= explosionDistance;
}

// Who a blast reaches. A live blast takes those strictly inside its radius; the simulated
// one those at the radius too.
inline bool InBlast(float distance, float radius) { return distance < radius; }
inline bool InSimBlast(float distance, float radius) { return distance <= radius; }

}  // namespace varnok::RocketRules
