#pragma once
// Where a big rocket aims, on plain data: of ten spots drawn on a ring around the centre,
// the one whose blast would reach the most enemies (the first of the best wins). Shared by
// the live big rocket and any simulated one; the caller makes the draws and the counts.
#include "engine/math/Vector.h"

namespace varnok::RocketSpot {

inline constexpr int kCandidates = 10;

// A candidate around the origin: the ground direction of `inCircle` (a unit-disc draw;
// none when it is 1e-5 long or less) × `distance`.
inline engine::Vector3 Candidate(engine::Vector2 inCircle, float distance) {
  const float length = inCircle.magnitude();
  if (!(length > 1e-5f)) return engine::Vector3::zero();
  return {inCircle.x / length * distance, 0, inCircle.y / length * distance};
}

// The best of kCandidates spots made by `draw()`, each scored by `countNear(spot)`; with no
// enemy anywhere every score is 0 and the first spot wins.
template <class Draw, class CountNear>
engine::Vector3 Best(Draw&& draw, CountNear&& countNear) {
  engine::Vector3 best;
  int bestScore = -1;
  for (int i = 0; i < kCandidates; ++i) {
    const engine::Vector3 spot = draw();
    const int score = countNear(spot);
    if (score > bestScore) {
      best = spot;
      bestScore = score;
    }
  }
  return best;
}

}  // namespace varnok::RocketSpot
