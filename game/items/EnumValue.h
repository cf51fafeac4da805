#pragma once
// A configured name of an entry in another list: a rarity named by an item, for example.
// Two values are equal when their names are; the empty name names nothing.
#include <string>

namespace varnok {

struct EnumValue {
  std::string value;

  bool Empty() const { return value.empty(); }
  bool operator==(const EnumValue& other) const { return value == other.value; }
};

// Names an ItemRarityData by its Id. Written in configuration as the plain id string.
struct ItemRarityDataType : EnumValue {};

}  // namespace varnok
