/*
 * Evaluates a comparison whose operator is picked at run time; the int and float overloads share
 * one template, so both follow the same mapping from sign to operator.
 */
#include "game/core/HelperCompare.h"

#include <stdexcept>

#include "game/core/Condition.h"

namespace varnok::Helper {

namespace {

template <class T>
bool CompareBy(CompareSign sign, T main, T compare) {
  switch (sign) {
    case CompareSign::Equal: return main == compare;
    case CompareSign::NotEqual: return main != compare;
    case CompareSign::Greater: return main > compare;
    case CompareSign::GreaterOrEqual: return main >= compare;
    case CompareSign::Less: return main < compare;
    case CompareSign::LessOrEqual: return main <= compare;
  }
  // Reached when the sign matches no case above, so a bad value fails loudly and isn't taken for
  // an unmet condition.
  throw std::out_of_range("CompareSign");
}

}  // namespace

bool Compare(CompareSign compareSign, int main, int compare) { return CompareBy(compareSign, main, compare); }
bool Compare(CompareSign compareSign, float main, float compare) { return CompareBy(compareSign, main, compare); }

bool IsSafeDone(const Condition* condition) { return condition == nullptr || condition->IsDone(); }

}  // namespace varnok::Helper
