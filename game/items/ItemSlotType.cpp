/*
 * Maps each equipment slot to its configuration name and to its token currency, with a fallback
 * for numbers outside the enum.
 */
#include "game/items/ItemSlotType.h"

#include "game/core/GameConstants.h"

namespace varnok {

const char* ItemSlotName(ItemSlotType slot) {
  switch (slot) {
    case ItemSlotType::weapon: return "weapon";
    case ItemSlotType::armor: return "armor";
    case ItemSlotType::accesory: return "accesory";
    case ItemSlotType::helmet: return "helmet";
    case ItemSlotType::backpack: return "backpack";
    case ItemSlotType::boots: return "boots";
  }
  // Reached only by a value cast from a number outside the enum. The switch has no default, so a
  // compiler can warn when a new slot lacks its case here.
  return "?";
}

std::string GameConvert::SlotToCurrency(ItemSlotType slot) {
  switch (slot) {
    case ItemSlotType::weapon: return std::string(GameConstants::CurrencyTokenWeapon);
    case ItemSlotType::armor: return std::string(GameConstants::CurrencyTokenArmor);
    case ItemSlotType::accesory: return std::string(GameConstants::CurrencyTokenAccesory);
    case ItemSlotType::helmet: return std::string(GameConstants::CurrencyTokenHelmet);
    case ItemSlotType::backpack: return std::string(GameConstants::CurrencyTokenBackpack);
    case ItemSlotType::boots: return std::string(GameConstants::CurrencyTokenBoots);
  }
  // An empty result means there is no such currency, so callers handling unchecked slot numbers
  // need to test for it.
  return "";
}

}  // namespace varnok
