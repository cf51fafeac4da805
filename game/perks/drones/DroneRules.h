#pragma once
// The rules of the drone family on plain data: the orbit around the hero, the pick of the
// unit nearest to (or farthest from) a point, the hit clock and the disc draw. The live
// drones, the saw and the super drone use them, and so will their simulator twins, with
// their own positions and their own generator; nothing here touches the scene.
#include <cmath>
#include <cstddef>

#include "engine/math/Mathf.h"
#include "engine/math/Vector.h"
#include "game/core/RandomSource.h"

namespace varnok {

// Seconds since the last hit: at `period` or more a hit is due and the count starts again
// from 0, so hits fall on the first step boundary at or after each period. The period is
// read at every step, so a new level's period applies at once.
struct HitClock {
  float elapsed = 0;

  bool Step(float dt, float period) {
    elapsed += dt;
    if (elapsed < period) return false;
    elapsed = 0;
    return true;
  }
};

namespace DroneRules {

// Distance on the ground plane (x and z).
inline float GroundDistance(engine::Vector3 a, engine::Vector3 b) {
  const float dx = a.x - b.x;
  const float dz = a.z - b.z;
  return std::sqrt(dx * dx + dz * dz);
}

// The angle in degrees of drone `index` of `count` at orbit time `timer`. The spread is an
// integer division of 360, so seven drones stand at 0, 51, 102, 154, 205, 257 and 308.
inline float OrbitAngle(int index, int count, float timer, float radialSpeed) {
  const int spread = count > 0 ? (360 * index) / count : 0;
  return timer * radialSpeed + static_cast<float>(spread);
}

// Drone `index`'s orbit point: `radius` from `center` in the direction (sin, 0, cos) of its
// angle, at height `height`. The twin, whose orbit has no height, passes center.y.
inline engine::Vector3 OrbitPoint(int index, int count, float timer, float radialSpeed, engine::Vector3 center,
                                  float radius, float height) {
  const float radians = OrbitAngle(index, count, timer, radialSpeed) * engine::Mathf::Deg2Rad;
  return {center.x + std::sin(radians) * radius, height, center.z + std::cos(radians) * radius};
}

// The index of the element of `units` nearest to `from` (three-dimensional) among those for
// which eligible(unit) holds; equally near ones keep their order. -1 when none is eligible.
template <class R, class PositionOf, class Eligible>
std::ptrdiff_t NearestIndex(const R& units, PositionOf positionOf, engine::Vector3 from, Eligible eligible) {
  std::ptrdiff_t best = -1;
  float bestDistance = 0;
  std::ptrdiff_t index = 0;
  for (const auto& unit : units) {
    if (eligible(unit)) {
      const float distance = (positionOf(unit) - from).sqrMagnitude();
      if (best < 0 || distance < bestDistance) {
        best = index;
        bestDistance = distance;
      }
    }
    ++index;
  }
  return best;
}

// The same for the farthest one.
template <class R, class PositionOf, class Eligible>
std::ptrdiff_t FarthestIndex(const R& units, PositionOf positionOf, engine::Vector3 from, Eligible eligible) {
  std::ptrdiff_t best = -1;
  float bestDistance = 0;
  std::ptrdiff_t index = 0;
  for (const auto& unit : units) {
    if (eligible(unit)) {
      const float distance = (positionOf(unit) - from).sqrMagnitude();
      if (best < 0 || distance > bestDistance) {
        best = index;
        bestDistance = distance;
      }
    }
    ++index;
  }
  return best;
}

// Steering onto a target: farther than `reach` from it, the steering point becomes the
// midpoint between the flyer and the target at `height`; within it the point stays.
inline void ChaseTarget(engine::Vector3 flyer, engine::Vector3 target, float reach, float height,
                        engine::Vector3& steeringPoint) {
  if (engine::Vector3::Distance(flyer, target) <= reach) return;
  steeringPoint = (flyer + target) * 0.5f;
  steeringPoint.y = height;
}

// A flyer closer than this to its steering point has arrived and picks a new one.
inline constexpr float kArrived = 0.1f;

// A point drawn in the unit disc. The engine's generator draws it inside the disc; the
// simulator's (GetInsideCircle) inside the square around it. The rules take the point as
// given, so each keeps its own draw.
template <class G>
engine::Vector2 InsideUnitCircle(G& random) {
  if constexpr (requires { random.insideUnitCircle(); }) {
    return random.insideUnitCircle();
  } else {
    return random.GetInsideCircle(1.0f);
  }
}

}  // namespace DroneRules

}  // namespace varnok
