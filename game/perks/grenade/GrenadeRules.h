#pragma once
// The thrown-item rules on plain data, shared by the live grenade and molotov perks and the
// grenade's simulator twin: how many items a fractional count throws, where a grenade aims,
// the arc it flies and whom its burst reaches. Nothing here touches the scene, and the one
// draw goes through whichever generator the caller hands in.
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <numbers>

#include "engine/math/Vector.h"
#include "game/core/RandomSource.h"

namespace varnok::GrenadeRules {

// Throws "for i while i < count": a fractional count throws one more; 0, a negative count
// or NaN throws none.
inline int ThrowCount(float count) {
  if (!(count > 0)) return 0;
  const double whole = std::ceil(static_cast<double>(count));
  return whole >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(whole);
}

// With no enemy to aim at, a grenade lands at a point of the unit disc (not normalised)
// times a distance drawn in [kMinBlindDistance, kMaxBlindDistance], around the origin.
inline constexpr float kMinBlindDistance = 1;
inline constexpr float kMaxBlindDistance = 3;
inline engine::Vector3 BlindAimPoint(engine::Vector2 inCircle, float distance) {
  return {inCircle.x * distance, 0, inCircle.y * distance};
}

// How many of the nearest enemies a throw chooses among.
inline constexpr int kAimChoices = 3;

// The enemy a grenade aims at among `count` candidates: those not aimed at yet in this
// volley (every one when all are), the kAimChoices nearest by `distanceOf(i)` (equal
// distances keep the candidates' order), one of them drawn uniformly. -1 with no
// candidate, and then nothing is drawn. `distanceOf` may give squared distances.
template <RandomSource G, class DistanceOf, class Aimed>
int PickAim(int count, DistanceOf&& distanceOf, Aimed&& aimed, G& random) {
  if (count <= 0) return -1;
  bool anyFree = false;
  for (int i = 0; i < count && !anyFree; ++i) anyFree = !aimed(i);

  std::array<int, kAimChoices> nearest{};
  std::array<float, kAimChoices> nearestDistance{};
  int found = 0;
  for (int i = 0; i < count; ++i) {
    if (anyFree && aimed(i)) continue;
    const float d = distanceOf(i);
    int at = found;
    while (at > 0 && d < nearestDistance[static_cast<size_t>(at - 1)]) --at;
    if (at >= kAimChoices) continue;
    for (int j = std::min(found, kAimChoices - 1); j > at; --j) {
      nearest[static_cast<size_t>(j)] = nearest[static_cast<size_t>(j - 1)];
      nearestDistance[static_cast<size_t>(j)] = nearestDistance[static_cast<size_t>(j - 1)];
    }
    nearest[static_cast<size_t>(at)] = i;
    nearestDistance[static_cast<size_t>(at)] = d;
    found = std::min(found + 1, kAimChoices);
  }
  return nearest[static_cast<size_t>(random.Range(0, found))];
}

// Seconds a flight over `distance` takes at `speed`. A speed of 0 or less (or nothing to
// cover) lands at once rather than never.
inline float FlightTime(float distance, float speed) {
  if (!(speed > 0) || !(distance > 0)) return 0;
  return distance / speed;
}

// Where a thrown item is at progress p (0..1): the straight line from `from` to `to`,
// lifted by a half sine whose top, `height` above the line, comes at mid-flight.
inline engine::Vector3 ArcPoint(engine::Vector3 from, engine::Vector3 to, float height, float p) {
  const engine::Vector3 line = from + (to - from) * p;
  return {line.x, line.y + height * std::sin(std::numbers::pi_v<float> * p), line.z};
}

// A burst at `center` reaches an enemy at `position` within `radius` (3D, edge included).
inline bool InBurst(engine::Vector3 center, engine::Vector3 position, float radius) {
  return engine::Vector3::Distance(center, position) <= radius;
}

// The simulator twin's grenade takes this long to land, wherever it is thrown.
inline constexpr float kSimFlightTime = 0.25f;

}  // namespace varnok::GrenadeRules
