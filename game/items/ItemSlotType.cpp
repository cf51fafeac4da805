#include "game/items/ItemSlotType.h"

#include "game/core/GameConstants.h"

namespace varnok {

std::string GameConvert::SlotToCurrency(ItemSlotType slot) {
  switch (slot) {
    case ItemSlotType::weapon: return std::string(GameConstants::CurrencyTokenWeapon);
    case ItemSlotType::armor: return std::string(GameConstants::CurrencyTokenArmor);
    case ItemSlotType::accesory: return std::string(GameConstants::CurrencyTokenAccesory);
    case ItemSlotType::helmet: return std::string(GameConstants::CurrencyTokenHelmet);
    case ItemSlotType::backpack: return std::string(GameConstants::CurrencyTokenBackpack);
    case ItemSlotType::boots: return std::string(GameConstants::CurrencyTokenBoots);
  }
  return "";
}

}  // namespace varnok
