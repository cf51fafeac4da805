#pragma once
// The stochastic building blocks of damage, payouts and drops: weighted choice, random
// rounding, a uniform pick and a shuffle. Every member takes the generator to draw from;
// the overloads without one draw from the engine's global generator (main thread only).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <ranges>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "game/core/RandomSource.h"
#include "game/core/Saturate.h"

namespace varnok::Helper {

// Walks `weights` with r = a draw × their sum: the first i with r < weight[i] wins, else r
// is reduced by it. No hit (a draw equal to the total, all weights 0, negative weights)
// gives 0. Weights need not sum to 1; one draw is always taken.
template <RandomSource G, std::ranges::input_range R, class Weight>
int GetRandomIndexByWeight(const R& items, Weight&& weightOf, G& random) {
  float total = 0;
  for (const auto& item : items) total += static_cast<float>(std::invoke(weightOf, item));
  float r = random.value() * total;
  int index = 0;
  for (const auto& item : items) {
    const float weight = static_cast<float>(std::invoke(weightOf, item));
    if (r < weight) return index;
    r -= weight;
    ++index;
  }
  return 0;
}

template <RandomSource G>
int GetRandomIndexByWeight(std::span<const float> prob, G& random) {
  return GetRandomIndexByWeight(prob, std::identity{}, random);
}
inline int GetRandomIndexByWeight(std::span<const float> prob) { return GetRandomIndexByWeight(prob, EngineRandom()); }
inline int GetRandomIndexByWeight(std::initializer_list<float> prob) {
  return GetRandomIndexByWeight(std::span<const float>(prob.begin(), prob.size()), EngineRandom());
}

// floor(value) + 1 with probability value − floor(value), else floor(value), so the
// expected result is `value`; whole numbers come back unchanged. One draw is always
// taken, so a battle's draw sequence does not depend on the values rounded. Results
// beyond the int range saturate; NaN gives 0.
template <RandomSource G>
int RoundRandom(float value, G& random) {
  const float draw = random.value();
  const float whole = std::floor(value);
  const float fraction = value - whole;
  return SaturateToInt(draw < fraction ? static_cast<double>(whole) + 1.0 : static_cast<double>(whole));
}
inline int RoundRandom(float value) { return RoundRandom(value, EngineRandom()); }

// A uniform pick, returned by value. An empty sequence is a caller's error
// (std::invalid_argument): callers test for emptiness first.
template <RandomSource G, std::ranges::random_access_range R>
std::ranges::range_value_t<R> Random(const R& temp, G& random) {
  const auto count = std::ranges::size(temp);
  if (count == 0) throw std::invalid_argument("Helper::Random of an empty sequence");
  const int index = random.Range(0, SaturateToInt(static_cast<double>(count)));
  return std::ranges::begin(temp)[index];
}
template <std::ranges::random_access_range R>
std::ranges::range_value_t<R> Random(const R& temp) {
  return Random(temp, EngineRandom());
}

// A new list in random order: every element is paired with one non-negative random
// integer and the list is sorted by it, keeping ties in their original order.
template <RandomSource G, std::ranges::input_range R>
auto Shuffle(const R& list, G& random) {
  using T = std::ranges::range_value_t<R>;
  std::vector<std::pair<int, T>> keyed;
  if constexpr (std::ranges::sized_range<R>) keyed.reserve(std::ranges::size(list));
  for (const auto& element : list) keyed.emplace_back(random.Range(0, std::numeric_limits<int>::max()), element);
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<T> result;
  result.reserve(keyed.size());
  for (auto& [key, element] : keyed) result.push_back(std::move(element));
  return result;
}

// The seed of a shuffle without a generator of its own: the low 32 bits of the local
// calendar time in ticks, so two shuffles in one tick agree.
uint32_t ShuffleSeed();

template <std::ranges::input_range R>
auto Shuffle(const R& list) {
  engine::RandomGenerator random(ShuffleSeed());
  return Shuffle(list, random);
}

}  // namespace varnok::Helper
