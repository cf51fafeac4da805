#pragma once
// The comparison a condition applies between a current value and a configured one.
#include <cstdint>

namespace varnok {

enum class CompareSign : int32_t {
  Equal = 0,
  NotEqual = 1,
  Greater = 2,
  GreaterOrEqual = 3,
  Less = 4,
  LessOrEqual = 5,
};

}  // namespace varnok
