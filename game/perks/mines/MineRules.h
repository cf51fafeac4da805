#pragma once
// The mine's rules on plain data, shared by the live mine and its simulator twin: where a
// mine lies, whom it reaches, and the armed wait that sets it off exactly once.
#include <cmath>

#include "engine/math/Vector.h"

namespace varnok::MineRules {

// A point on the ground around the origin: the direction of `inCircle` (a point drawn in
// the unit disc; none when it is 1e-5 long or less) times `distance`.
inline engine::Vector3 LayPoint(engine::Vector2 inCircle, float distance) {
  const float length = inCircle.magnitude();
  if (!(length > 1e-5f)) return engine::Vector3::zero();
  return {inCircle.x / length * distance, 0, inCircle.y / length * distance};
}

// A mine at `mine` reaches an enemy at `position` within `radius` (3D, edge included):
// the same reach triggers it and is hurt by its blast.
inline bool InReach(engine::Vector3 mine, engine::Vector3 position, float radius) {
  // Armed mines test every enemy every step: most are far off along some axis, and the
  // distance is never below any one axis's offset, so those need no square root.
  if (std::fabs(mine.x - position.x) > radius || std::fabs(mine.y - position.y) > radius ||
      std::fabs(mine.z - position.z) > radius)
    return false;
  return engine::Vector3::Distance(mine, position) <= radius;
}

// True when some element of `units` (each with a `Pos`) lies within `radius` of `mine`
// along all three axes: InReach can hold for none of the others. One pass without a
// branch per unit, which the compiler can run several units at a time.
template <class R>
bool AnyNearOnEveryAxis(engine::Vector3 mine, const R& units, float radius) {
  bool near = false;
  for (const auto& unit : units)
    near |= (std::fabs(mine.x - unit.Pos.x) <= radius) & (std::fabs(mine.y - unit.Pos.y) <= radius) &
            (std::fabs(mine.z - unit.Pos.z) <= radius);
  return near;
}

// An armed mine waiting: the first of its life running out and an enemy in reach sets it
// off. Whichever comes first, and also when both come in the same step, it goes off once.
struct MineWatch {
  float lifeTimeLeft = 0;
  bool triggered = false;

  void Arm(float lifeTime) {
    lifeTimeLeft = lifeTime;
    triggered = false;
  }
  // Counts `dt` off the life; true in the one step the mine goes off.
  bool Step(float dt, bool enemyInReach) {
    if (triggered) return false;
    lifeTimeLeft -= dt;
    if (lifeTimeLeft > 0 && !enemyInReach) return false;
    triggered = true;
    return true;
  }
};

// How often a live armed mine looks for enemies, in seconds.
inline constexpr float kLookPeriod = 0.1f;

// The simulator twin's mine arms in a fixed time and burns a fixed fuse.
inline constexpr float kSimPrepareTime = 0.5f;
inline constexpr float kSimFuse = 0.25f;

}  // namespace varnok::MineRules
