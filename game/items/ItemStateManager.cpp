/*
 * Works directly on the saved item list, which is the single source of truth: nothing here caches
 * what is owned or equipped. New records go through AddRecord, which appends and then notifies.
 * The views turn records into Item objects on each call, and changes to an item's State() reach
 * the saved record behind it.
 */
#include "game/items/ItemStateManager.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "game/core/Facade.h"
#include "game/core/SaveManager.h"

namespace varnok {

namespace {

// Returns a reference to the live list, so a push_back or erase through it changes the saved state
// and invalidates iterators held elsewhere.
std::vector<std::shared_ptr<ItemState>>& SavedItems() { return Facade::State().PlayerState.ItemStates; }

}  // namespace

std::shared_ptr<ItemState> ItemStateManager::CreateAndAddToSave(const ItemInfo& info) {
  return AddRecord(info, info.RarityTypeStart.value);
}

std::shared_ptr<ItemState> ItemStateManager::CreateAndAddToSave(const ItemInfo& info, const ItemRarityData& rarity) {
  return AddRecord(info, rarity.Id);
}

// Guid takes the definition's Id, so two copies of one kind share it and only the pointer tells
// them apart. The event fires after the append, so listeners already find the new record in the
// list.
std::shared_ptr<ItemState> ItemStateManager::AddRecord(const ItemInfo& info, const std::string& rarity) {
  auto state = std::make_shared<ItemState>();
  state->Guid = info.Id;
  state->IsEquip = false;
  state->IsNew = true;
  state->UpgradeLevel = 0;
  state->Rarity = rarity;
  SavedItems().push_back(state);
  OnItemAdded().Invoke();
  return state;
}

engine::Event<>& ItemStateManager::OnItemAdded() {
  static engine::Event<> event;
  return event;
}

bool ItemStateManager::Contains(const ItemState* state) {
  if (state == nullptr) return false;
  const auto& items = SavedItems();
  return std::any_of(items.begin(), items.end(), [state](const auto& item) { return item.get() == state; });
}

// Erasing drops only the list's reference; anyone else holding the shared_ptr keeps a valid record
// that is no longer saved.
bool ItemStateManager::RemoveFromSave(const ItemState* state) {
  if (state == nullptr) return false;
  auto& items = SavedItems();
  const auto found = std::find_if(items.begin(), items.end(), [state](const auto& item) { return item.get() == state; });
  if (found == items.end()) return false;
  items.erase(found);
  return true;
}

// Comparing StatePtr lets an item that is already worn be equipped again without being taken off
// first. Both flags change before the one save, so the written game never shows the slot half
// swapped.
void ItemStateManager::Equip(const Item& item) {
  for (const Item& other : EquippedItems())
    if (other.StatePtr() != item.StatePtr() && other.Info().Slot == item.Info().Slot) other.State().IsEquip = false;
  item.State().IsEquip = true;
  SaveManager::SaveNow();
}

void ItemStateManager::Unequip(const Item& item) {
  item.State().IsEquip = false;
  SaveManager::SaveNow();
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

// Saved order decides who keeps a slot: of two equipped helmets, the earlier record stays. Reading
// can therefore change the records, though no save is written here. A record that does not resolve
// is skipped before the slot test, so it neither blocks the slot nor loses its flag.
std::vector<Item> ItemStateManager::EquippedItems() {
  std::vector<Item> items;
  for (const std::shared_ptr<ItemState>& state : SavedItems()) {
    if (state == nullptr || !state->IsEquip) continue;
    std::optional<Item> item = Item::Create(state);
    if (!item) continue;
    const ItemSlotType slot = item->Info().Slot;
    if (std::any_of(items.begin(), items.end(), [slot](const Item& other) { return other.Info().Slot == slot; })) {
      engine::LogError("Items: a second item equipped in the {} slot ({}); it goes back to the inventory",
                       ItemSlotName(slot), state->Guid);
      state->IsEquip = false;
      continue;
    }
    items.push_back(std::move(*item));
  }
  return items;
}

}  // namespace varnok
