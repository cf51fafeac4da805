#pragma once
// An inclusive range: spawn time windows, pickup times, widget timings, item data ranges.
namespace varnok {

template <class T>
struct MinMaxValue {
  T min{};
  T max{};

  // Both ends inclusive; a NaN value lies outside every range.
  constexpr bool Check(T value) const {
    if (min > value) return false;
    return value <= max;
  }

  constexpr bool operator==(const MinMaxValue&) const = default;
};

}  // namespace varnok
