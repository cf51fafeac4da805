#include "game/items/ItemStateManager.h"

#include <algorithm>

#include "game/core/Facade.h"

namespace varnok {

namespace {

std::vector<std::shared_ptr<ItemState>>& SavedItems() { return Facade::State().PlayerState.ItemStates; }

}  // namespace

std::shared_ptr<ItemState> ItemStateManager::CreateAndAddToSave(const ItemInfo& info) {
  auto state = std::make_shared<ItemState>();
  state->Guid = info.Id;
  state->IsEquip = false;
  state->IsNew = true;
  state->UpgradeLevel = 0;
  state->Rarity = info.RarityTypeStart.value;
  SavedItems().push_back(state);
  return state;
}

std::shared_ptr<ItemState> ItemStateManager::CreateAndAddToSave(const ItemInfo& info, const ItemRarityData& rarity) {
  std::shared_ptr<ItemState> state = CreateAndAddToSave(info);
  state->Rarity = rarity.Id;
  return state;
}

bool ItemStateManager::RemoveFromSave(const ItemState* state) {
  if (state == nullptr) return false;
  auto& items = SavedItems();
  const auto found = std::find_if(items.begin(), items.end(), [state](const auto& item) { return item.get() == state; });
  if (found == items.end()) return false;
  items.erase(found);
  return true;
}

void ItemStateManager::Equip(const Item& item) {
  for (const Item& other : EquippedItems())
    if (other.StatePtr() != item.StatePtr() && other.Info().Slot == item.Info().Slot) other.State().IsEquip = false;
  item.State().IsEquip = true;
}

std::optional<Item> ItemStateManager::EquippedInSlot(ItemSlotType slot) {
  for (Item& item : EquippedItems())
    if (item.Info().Slot == slot) return std::move(item);
  return std::nullopt;
}

std::vector<Item> ItemStateManager::AllItems() {
  std::vector<Item> items;
  for (const std::shared_ptr<ItemState>& state : SavedItems())
    if (std::optional<Item> item = Item::Create(state)) items.push_back(std::move(*item));
  return items;
}

std::vector<Item> ItemStateManager::EquippedItems() {
  std::vector<Item> items;
  for (const std::shared_ptr<ItemState>& state : SavedItems())
    if (state != nullptr && state->IsEquip)
      if (std::optional<Item> item = Item::Create(state)) items.push_back(std::move(*item));
  return items;
}

}  // namespace varnok
