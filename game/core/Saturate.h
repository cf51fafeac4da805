#pragma once
// Conversions to int that clamp instead of overflowing: prices that grow exponentially,
// rounded damage and counts read from doubles never wrap to a negative number.
#include <cmath>
#include <cstdint>
#include <limits>

namespace varnok {

// Truncates toward zero, clamps to the int range; NaN gives 0.
constexpr int SaturateToInt(double value) {
  if (value != value) return 0;
  if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

constexpr int SaturatingAdd(int a, int b) {
  const int64_t sum = int64_t(a) + int64_t(b);
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

constexpr int SaturatingMultiply(int a, int b) {
  const int64_t product = int64_t(a) * int64_t(b);
  if (product > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (product < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(product);
}

}  // namespace varnok
