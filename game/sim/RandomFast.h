#pragma once
// The simulator's own generator: a Lehmer generator with prime modulus 2^31 - 1. Every
// simulated battle owns one, so battles on worker threads never share generator state,
// and a draw is one 64-bit multiplication and one remainder. Its sequence depends only on
// its seed and is the same on every platform.
#include <cstdint>

#include "engine/math/Vector.h"

namespace varnok {

class RandomFast {
 public:
  static constexpr uint64_t kModulus = 2147483647u;
  static constexpr uint64_t kMultiplier = 1132489760u;
  static constexpr double kModulusReciprocal = 1.0 / 2147483647.0;

  // Seeded from the cryptographic source.
  RandomFast();
  explicit RandomFast(int seed) { NewSeed(seed); }

  void NewSeed();
  // A seed of 0 would be a dead state in most cases and is replaced by 1. A negative seed
  // is widened with its sign and read as unsigned before the reduction.
  void NewSeed(int seed) {
    if (seed == 0) seed = 1;
    Seed = seed;
    next_ = static_cast<uint64_t>(static_cast<int64_t>(seed)) % kModulus;
  }

  // The seed last given; writing it does not change the state.
  int Seed = 1;

  // In (0, 1) for a live state; 0 forever for a state that reduced to 0.
  double InternalSample() { return Draw(); }
  float GetFloat() { return static_cast<float>(Draw()); }
  float value() { return GetFloat(); }

  float Range(float min, float max) {
    const float width = max - min;
    return static_cast<float>(Draw() * static_cast<double>(width) + static_cast<double>(min));
  }

  // For min >= 0 the result lies in [min, max - 1]: Range(0, count) picks an index. The
  // width saturates to the int range instead of wrapping.
  int Range(int min, int max);

  // Uniform in the square of half-side `radius`, not in the disc.
  engine::Vector2 GetInsideCircle(float radius);
  // Uniform in the cube of half-side `radius`.
  engine::Vector3 GetInsideSphere(float radius);

  uint64_t State() const { return next_; }

 private:
  double Draw() {
    const double u = static_cast<double>(next_) * kModulusReciprocal;
    next_ = next_ * kMultiplier % kModulus;
    return u;
  }

  uint64_t next_ = 1;
};

// Sources of 32-bit seeds.
struct RandomSeed {
  // Four bytes of the cryptographic source as a little-endian signed integer; safe to call
  // from any thread.
  static int Crypto();
  // A hash of the current UTC date and time.
  static int Time();
  // The millisecond tick count mixed with a hash of fresh random bits.
  static int Guid();
  // A repeatable seed for battle `id` of a run seeded with `seed`: a hash of both, so
  // neighbouring ids (and neighbouring run seeds) start far apart.
  static int Derive(int seed, int id);
};

}  // namespace varnok
