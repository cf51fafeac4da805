#pragma once
// The element with the largest or smallest key over any sequence. Ties keep the first
// element met, absent elements (null pointers and handles) are skipped, and an empty
// sequence gives the default element (null, or a zero vector). Stateless, so the
// simulator's worker threads call these too.
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <ranges>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"

namespace varnok::LinqExtension {

namespace detail {

template <class T>
bool IsAbsent(const T& element) {
  if constexpr (std::is_pointer_v<T>) return element == nullptr;
  else return false;
}
template <class T>
bool IsAbsent(const std::shared_ptr<T>& element) {
  return element == nullptr;
}
template <class T>
bool IsAbsent(const engine::Ref<T>& element) {
  return !element;
}

}  // namespace detail

// The key type's default ordering as a three-way result. NaN orders below every number
// and equal to itself, so one NaN key cannot make every later element "better".
struct DefaultComparer {
  template <class K>
  int operator()(const K& a, const K& b) const {
    if constexpr (std::is_floating_point_v<K>) {
      if (std::isnan(a) || std::isnan(b)) return std::isnan(a) ? (std::isnan(b) ? 0 : -1) : 1;
    }
    return a < b ? -1 : (b < a ? 1 : 0);
  }
};

// Walks `source` in order: the first present element becomes the best; a later one
// replaces it when predicate(its key, best key) holds. -1 when nothing is present.
template <std::ranges::input_range R, class KeySelector, class Predicate>
std::ptrdiff_t ArgByIndex(const R& source, KeySelector&& keySelector, Predicate&& predicate) {
  using Key = std::decay_t<std::invoke_result_t<KeySelector&, std::ranges::range_reference_t<const R>>>;
  std::ptrdiff_t best = -1;
  std::ptrdiff_t index = 0;
  std::optional<Key> bestKey;
  for (const auto& element : source) {
    if (!detail::IsAbsent(element)) {
      Key key = std::invoke(keySelector, element);
      if (best < 0 || std::invoke(predicate, key, *bestKey)) {
        best = index;
        bestKey = std::move(key);
      }
    }
    ++index;
  }
  return best;
}

template <std::ranges::forward_range R, class KeySelector, class Predicate>
std::ranges::range_value_t<R> ArgBy(const R& source, KeySelector&& keySelector, Predicate&& predicate) {
  const std::ptrdiff_t index = ArgByIndex(source, keySelector, predicate);
  if (index < 0) return std::ranges::range_value_t<R>{};
  return *std::ranges::next(std::ranges::begin(source), index);
}

template <std::ranges::input_range R, class KeySelector, class Comparer = DefaultComparer>
std::ptrdiff_t MaxByIndex(const R& source, KeySelector&& keySelector, Comparer comparer = {}) {
  return ArgByIndex(source, keySelector, [&](const auto& key, const auto& best) { return comparer(key, best) > 0; });
}
template <std::ranges::input_range R, class KeySelector, class Comparer = DefaultComparer>
std::ptrdiff_t MinByIndex(const R& source, KeySelector&& keySelector, Comparer comparer = {}) {
  return ArgByIndex(source, keySelector, [&](const auto& key, const auto& best) { return comparer(key, best) < 0; });
}

template <std::ranges::forward_range R, class KeySelector, class Comparer = DefaultComparer>
std::ranges::range_value_t<R> MaxBy(const R& source, KeySelector&& keySelector, Comparer comparer = {}) {
  return ArgBy(source, keySelector, [&](const auto& key, const auto& best) { return comparer(key, best) > 0; });
}
template <std::ranges::forward_range R, class KeySelector, class Comparer = DefaultComparer>
std::ranges::range_value_t<R> MinBy(const R& source, KeySelector&& keySelector, Comparer comparer = {}) {
  return ArgBy(source, keySelector, [&](const auto& key, const auto& best) { return comparer(key, best) < 0; });
}

}  // namespace varnok::LinqExtension
