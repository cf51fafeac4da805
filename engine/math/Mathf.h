#pragma once
// Scalar helpers with the semantics game code expects from a game engine: clamped lerps,
// angle arithmetic in degrees that wraps at 360, Sign(0) = 1 and rounding half to even.
// Nothing here returns NaN for finite input, and the integer conversions never overflow.
#include <cmath>
#include <limits>

namespace engine::Mathf {

inline constexpr float kPI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = kPI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / kPI;
// The smallest positive float, so `x > Epsilon` reads as "x is positive at all".
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

template <class T>
constexpr T Clamp(T value, T min, T max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
// Where `value` lies between a and b, clamped to 0..1; 0 when a == b.
constexpr float InverseLerp(float a, float b, float value) {
  return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

inline float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

// True when a and b differ by at most a millionth of the larger, the tolerance float
// arithmetic accumulates in a few operations.
inline bool Approximately(float a, float b) {
  const float scale = std::fmax(std::fabs(a), std::fabs(b));
  return std::fabs(b - a) < std::fmax(1e-6f * scale, Epsilon * 8);
}

// t wrapped into [0, length]; 0 for a non-positive length instead of NaN.
inline float Repeat(float t, float length) {
  if (!(length > 0.0f)) return 0.0f;
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
inline float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}

// Shortest signed difference between two angles in degrees, in (-180, 180].
inline float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
inline float MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

constexpr float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

// Round half to even (2.5 -> 2, 3.5 -> 4), independent of the FPU rounding mode.
inline float Round(float f) {
  if (!std::isfinite(f)) return f;
  const float down = std::floor(f);
  const float frac = f - down;  // exact for floats
  if (frac > 0.5f) return down + 1.0f;
  if (frac < 0.5f) return down;
  return std::fmod(down, 2.0f) == 0.0f ? down : down + 1.0f;
}

namespace detail {
// Float to int that saturates at the int range and maps NaN to 0 (a raw cast is undefined).
inline int SaturatingToInt(float f) {
  if (std::isnan(f)) return 0;
  if (f >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (f <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(f);
}
}  // namespace detail

inline int RoundToInt(float f) { return detail::SaturatingToInt(Round(f)); }
inline int FloorToInt(float f) { return detail::SaturatingToInt(std::floor(f)); }
inline int CeilToInt(float f) { return detail::SaturatingToInt(std::ceil(f)); }

}  // namespace engine::Mathf
