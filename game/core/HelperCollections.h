#pragma once
// List helpers used by screens to copy a list and step through it.
#include <algorithm>
#include <ranges>
#include <vector>

namespace varnok::Helper {

template <std::ranges::input_range R>
std::vector<std::ranges::range_value_t<R>> Copy(const R& temp) {
  return {std::ranges::begin(temp), std::ranges::end(temp)};
}

// The element after `item`; the default value (none) when `item` is last or the list is
// empty; the first element when `item` is not in the list.
template <class T>
T Next(const std::vector<T>& temp, const T& item) {
  if (temp.empty()) return T{};
  const auto it = std::find(temp.begin(), temp.end(), item);
  if (it == temp.end()) return temp.front();
  const auto next = std::next(it);
  return next == temp.end() ? T{} : *next;
}

}  // namespace varnok::Helper
