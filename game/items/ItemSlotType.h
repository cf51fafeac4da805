#pragma once
// The six equipment slots of the hero, one item per slot, and the token currency each
// slot's upgrades are paid with. The numbers are the saved and configured form.
#include <array>
#include <cstdint>
#include <string>

namespace varnok {

enum class ItemSlotType : int32_t {
  weapon = 0,
  armor = 1,
  accesory = 2,
  helmet = 3,
  backpack = 4,
  boots = 5,
};

inline constexpr std::array<ItemSlotType, 6> kAllItemSlots = {ItemSlotType::weapon,   ItemSlotType::armor,
                                                              ItemSlotType::accesory, ItemSlotType::helmet,
                                                              ItemSlotType::backpack, ItemSlotType::boots};

// The slot's name as configuration writes it ("weapon", "accesory"); "?" outside the enum.
const char* ItemSlotName(ItemSlotType slot);

struct GameConvert {
  // The wallet currency of a slot's tokens ("TokenWeapon"...); "" for a value outside the enum.
  static std::string SlotToCurrency(ItemSlotType slot);
};

}  // namespace varnok
