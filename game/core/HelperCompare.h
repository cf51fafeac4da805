#pragma once
// Comparisons and emptiness tests shared by conditions, screens and the battle.
#include <memory>

#include "game/core/CompareSign.h"

namespace varnok {
class Condition;
}

namespace varnok::Helper {

// `main` compared to `compare` by the sign. A value outside the enum throws
// std::out_of_range naming "CompareSign".
bool Compare(CompareSign compareSign, int main, int compare);
bool Compare(CompareSign compareSign, float main, float compare);

// An absent condition counts as met.
bool IsSafeDone(const Condition* condition);
inline bool IsSafeDone(const std::shared_ptr<Condition>& condition) { return IsSafeDone(condition.get()); }
inline bool IsSafeDone(const std::shared_ptr<const Condition>& condition) { return IsSafeDone(condition.get()); }

// True for an absent or empty container.
template <class C>
bool IsNullOrEmpty(const C* list) {
  return list == nullptr || list->empty();
}
template <class C>
bool IsNullOrEmpty(const C& list) {
  return list.empty();
}

}  // namespace varnok::Helper
