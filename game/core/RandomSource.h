#pragma once
// What the random helpers draw from: the engine's generator in the live game, the
// simulator's own fast generator in simulated battles. A concept rather than a virtual
// interface, so a simulated battle pays no indirect call per draw.
#include <concepts>

#include "engine/random/Random.h"

namespace varnok {

template <class G>
concept RandomSource = requires(G& g, float f, int i) {
  // Uniform in [0, 1], both ends included.
  { g.value() } -> std::convertible_to<float>;
  // Uniform between two floats, both included.
  { g.Range(f, f) } -> std::convertible_to<float>;
  // Uniform in [min, max) for min < max; what a reversed range gives is the generator's
  // own (the helpers only ask for Range(0, count)).
  { g.Range(i, i) } -> std::convertible_to<int>;
};

static_assert(RandomSource<engine::RandomGenerator>);

// The engine's global generator: main thread only.
inline engine::RandomGenerator& EngineRandom() { return engine::Random::Global(); }

}  // namespace varnok
