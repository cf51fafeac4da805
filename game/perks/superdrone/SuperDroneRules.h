#pragma once
// The super drone's steering on plain data: it hunts the enemies within MaxRadius of the
// world origin (the one nearest to it), closes in until three quarters of its attack
// radius, roams to random points between MinRadius and MaxRadius from the centre when it
// hunts nothing, and never comes closer than MinRadius to the point above the tower.
// MinRadius and MaxRadius are the perk's values already times the hero's Range.
#include <optional>

#include "engine/math/Vector.h"
#include "game/core/RandomSource.h"
#include "game/perks/drones/DroneRules.h"

namespace varnok::SuperDroneRules {

inline constexpr float kApproach = 0.75f;  // of the attack radius: near enough to stop chasing

// Hunted: within MaxRadius of the world origin.
inline bool IsEnemyInCircle(engine::Vector3 unit, float maxRadius) { return unit.magnitude() <= maxRadius; }

// A roaming point: (x, 0, y) of `inCircle` (a point drawn in the unit disc, kept as drawn,
// not normalised) × `distance` (drawn between MinRadius and MaxRadius), at `height`.
inline engine::Vector3 RoamPoint(engine::Vector2 inCircle, float distance, float height) {
  return {inCircle.x * distance, height, inCircle.y * distance};
}

// The two draws in their order: the point, then the distance.
template <RandomSource G>
engine::Vector3 DrawRoamPoint(G& random, float minRadius, float maxRadius, float height) {
  const engine::Vector2 inCircle = DroneRules::InsideUnitCircle(random);
  const float distance = random.Range(minRadius, maxRadius);
  return RoamPoint(inCircle, distance, height);
}

// One steering step: with a target, chase it; without one, a new roaming point once the
// drone has reached its steering point (drawn from `random` only then).
template <RandomSource G>
void Steer(engine::Vector3 drone, std::optional<engine::Vector3> target, float damageRad, float minRadius,
           float maxRadius, float height, engine::Vector3& targetPos, G& random) {
  if (target) {
    DroneRules::ChaseTarget(drone, *target, damageRad * kApproach, height, targetPos);
  } else if (engine::Vector3::Distance(drone, targetPos) < DroneRules::kArrived) {
    targetPos = DrawRoamPoint(random, minRadius, maxRadius, height);
  }
}

// The drone's position after the keep-out rule: closer than MinRadius to (0, height, 0) it
// is moved onto that sphere (to its centre when it stands within 1e-5 of it); then it is
// set to `height`.
inline engine::Vector3 KeepOut(engine::Vector3 drone, float minRadius, float height) {
  const engine::Vector3 center(0, height, 0);
  const engine::Vector3 offset = drone - center;
  const float length = offset.magnitude();
  if (length < minRadius) drone = length > 1e-5f ? center + offset * (minRadius / length) : center;
  drone.y = height;
  return drone;
}

}  // namespace varnok::SuperDroneRules
