#pragma once
// The engine's seedable uniform generator: xoshiro128** (Blackman and Vigna) seeded through
// SplitMix64. Every draw uses only integer and correctly rounded float arithmetic (no sin, cos
// or log), so a seed gives the same results on every machine and compiler. `Random` is the
// one global instance that live game code draws from; a `RandomGenerator` of one's own (a test,
// a tool) behaves exactly the same. The battle simulator uses neither.
#include <array>
#include <cstdint>

#include "engine/math/Vector.h"

namespace engine {

// The whole generator state; restoring it replays the same draws.
struct RandomState {
  std::array<uint32_t, 4> words{};
  constexpr bool operator==(const RandomState&) const = default;
};

class RandomGenerator {
 public:
  static constexpr uint32_t kDefaultSeed = 0;

  explicit RandomGenerator(uint32_t seed = kDefaultSeed) { InitState(seed); }

  void InitState(uint32_t seed);
  RandomState state() const { return state_; }
  // An all-zero state would only ever draw zeros; it is replaced by the default seed's state.
  void SetState(const RandomState& state);

  // The next raw 32-bit draw; every other draw is built from these.
  uint32_t NextUInt();

  // Uniform in [0, 1] with both ends reachable, in steps of 1 / (2^24 - 1).
  float value();
  // Uniform between `min` and `max`, both included; the order of the two does not matter.
  float Range(float min, float max);
  // Uniform in [min, max), without modulo bias. `min` when max <= min, and then nothing is drawn.
  int Range(int min, int max);

  // Uniform in the disc / ball of radius 1 (the edge included), and on the sphere's surface.
  Vector2 insideUnitCircle();
  Vector3 insideUnitSphere();
  Vector3 onUnitSphere();

 private:
  float Signed() { return 2.0f * value() - 1.0f; }

  RandomState state_;
};

// The global generator. Main thread only. It starts as if seeded with kDefaultSeed until the
// app seeds it (from --seed, or from the calendar).
class Random {
 public:
  static RandomGenerator& Global();

  static void InitState(uint32_t seed) { Global().InitState(seed); }
  static RandomState state() { return Global().state(); }
  static void SetState(const RandomState& state) { Global().SetState(state); }

  static float value() { return Global().value(); }
  static float Range(float min, float max) { return Global().Range(min, max); }
  static int Range(int min, int max) { return Global().Range(min, max); }
  static Vector2 insideUnitCircle() { return Global().insideUnitCircle(); }
  static Vector3 insideUnitSphere() { return Global().insideUnitSphere(); }
  static Vector3 onUnitSphere() { return Global().onUnitSphere(); }
};

}  // namespace engine
