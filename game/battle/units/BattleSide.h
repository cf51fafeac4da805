#pragma once
// Which side of the battle a unit fights on. The numeric values are fixed: configuration
// and the simulator store them.
#include <cstdint>

namespace varnok {

enum class BattleSide : int32_t {
  Enemy = 0,   // the waves walking at the tower
  Friend = 1,  // the hero and whatever fights beside it
};

constexpr BattleSide Opposite(BattleSide side) {
  return side == BattleSide::Enemy ? BattleSide::Friend : BattleSide::Enemy;
}
constexpr int SideIndex(BattleSide side) { return side == BattleSide::Enemy ? 0 : 1; }

}  // namespace varnok
