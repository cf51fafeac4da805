#include "engine/random/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// SplitMix64 spreads a small seed over all 128 state bits, so nearby seeds give unrelated runs.
uint64_t SplitMix64(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

void RandomGenerator::InitState(uint32_t seed) {
  uint64_t x = seed;
  const uint64_t a = SplitMix64(x);
  const uint64_t b = SplitMix64(x);
  state_.words = {uint32_t(a), uint32_t(a >> 32), uint32_t(b), uint32_t(b >> 32)};
}

void RandomGenerator::SetState(const RandomState& state) {
  if (state == RandomState{}) {
    InitState(kDefaultSeed);
    return;
  }
  state_ = state;
}

uint32_t RandomGenerator::NextUInt() {
  auto& s = state_.words;
  const uint32_t result = Rotl(s[1] * 5, 7) * 9;
  const uint32_t t = s[1] << 9;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 11);
  return result;
}

float RandomGenerator::value() {
  // 24 bits fit a float exactly, and dividing by the largest of them (rather than by 2^24)
  // makes 1 a possible result. The division is correctly rounded, hence the same everywhere.
  constexpr float kMax24 = 16777215.0f;
  return float(NextUInt() >> 8) / kMax24;
}

float RandomGenerator::Range(float min, float max) {
  const float t = value();
  // Weighted sum rather than min + (max - min) * t: it hits both ends exactly and does not
  // overflow for ranges wider than FLT_MAX. Rounding can stray one step outside; clamp it back.
  const float r = min * (1.0f - t) + max * t;
  return std::clamp(r, std::min(min, max), std::max(min, max));
}

int RandomGenerator::Range(int min, int max) {
  if (max <= min) return min;
  const uint32_t span = uint32_t(int64_t(max) - int64_t(min));
  // Draws below `threshold` would favour the low residues; 2^32 mod span of them are skipped.
  const uint32_t threshold = (0u - span) % span;
  uint32_t r = NextUInt();
  while (r < threshold) r = NextUInt();
  return int(int64_t(min) + int64_t(r % span));
}

// Rejection from the enclosing square / cube keeps these free of trigonometry.
Vector2 RandomGenerator::insideUnitCircle() {
  for (;;) {
    const Vector2 p{Signed(), Signed()};
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}

Vector3 RandomGenerator::insideUnitSphere() {
  for (;;) {
    const Vector3 p{Signed(), Signed(), Signed()};
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}

Vector3 RandomGenerator::onUnitSphere() {
  for (;;) {
    const Vector3 p{Signed(), Signed(), Signed()};
    const float m2 = p.sqrMagnitude();
    // Points near the centre carry too little direction to normalise accurately.
    if (m2 <= 1.0f && m2 > 1e-6f) return p / std::sqrt(m2);
  }
}

RandomGenerator& Random::Global() {
  static RandomGenerator generator;
  return generator;
}

}  // namespace engine
