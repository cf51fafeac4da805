#pragma once
// The circular saw's rules on plain data: which enemies it hunts (those within the hero's
// range of the world origin), which it cuts (those within its radius on the ground plane),
// and where it steers: halfway to its target, or to a wander point between 0.75 and 1 times
// the hero's range from the origin when it hunts nothing.
#include <optional>

#include "engine/math/Vector.h"
#include "game/core/RandomSource.h"
#include "game/perks/drones/DroneRules.h"

namespace varnok::SawRules {

inline constexpr float kApproach = 0.5f;  // of the cutting radius: near enough to stop chasing
inline constexpr float kWanderMin = 0.75f;
inline constexpr float kWanderMax = 1.0f;

// Hunted: within the hero's range of the world origin.
inline bool IsEnemyInCircle(engine::Vector3 unit, float heroRange) { return unit.magnitude() <= heroRange; }

// Cut: within the cutting radius on the ground plane.
inline bool IsEnemyInRange(engine::Vector3 saw, engine::Vector3 unit, float damageRadius) {
  return DroneRules::GroundDistance(saw, unit) <= damageRadius;
}

// The wander point for `inCircle` (a point drawn in the unit disc, normalised to a
// direction; none when it is 1e-5 long or less) and `distanceDraw` (drawn from 0.75 to 1).
inline engine::Vector3 WanderPoint(engine::Vector2 inCircle, float distanceDraw, float heroRange, float height) {
  const float length = inCircle.magnitude();
  const engine::Vector2 direction = length > 1e-5f ? inCircle / length : engine::Vector2::zero();
  const float distance = distanceDraw * heroRange;
  return {direction.x * distance, height, direction.y * distance};
}

// The two draws in their order: the direction, then the distance.
template <RandomSource G>
engine::Vector3 DrawWanderPoint(G& random, float heroRange, float height) {
  const engine::Vector2 direction = DroneRules::InsideUnitCircle(random);
  const float distanceDraw = random.Range(kWanderMin, kWanderMax);
  return WanderPoint(direction, distanceDraw, heroRange, height);
}

// One steering step: with a target, chase it; without one, a new wander point once the saw
// has reached its steering point (drawn from `random` only then).
template <RandomSource G>
void Steer(engine::Vector3 saw, std::optional<engine::Vector3> target, float damageRad, float height, float heroRange,
           engine::Vector3& targetPos, G& random) {
  if (target) {
    DroneRules::ChaseTarget(saw, *target, damageRad * kApproach, height, targetPos);
  } else if (engine::Vector3::Distance(saw, targetPos) < DroneRules::kArrived) {
    targetPos = DrawWanderPoint(random, heroRange, height);
  }
}

}  // namespace varnok::SawRules
