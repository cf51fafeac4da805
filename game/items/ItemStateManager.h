#pragma once
// The owned items in the saved game: creating a record at the end of the list, removing
// one, equipping, and the views of what is owned and equipped. Records are told apart by
// identity, never by position or content, so removing one item can never take another of
// the same kind, however the list has changed since the record was picked.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/core/GameState.h"
#include "game/items/Item.h"

namespace varnok {

struct ItemStateManager {
  // A new unequipped record marked new, at upgrade level 0, of the kind's start rarity
  // (or of `rarity`), appended to the saved list. Saving is left to the next autosave.
  static std::shared_ptr<ItemState> CreateAndAddToSave(const ItemInfo& info);
  static std::shared_ptr<ItemState> CreateAndAddToSave(const ItemInfo& info, const ItemRarityData& rarity);

  // Removes exactly this record; false when the saved list does not hold it.
  static bool RemoveFromSave(const ItemState* state);
  // The saved list holds exactly this record.
  static bool Contains(const ItemState* state);

  // Raised after every record CreateAndAddToSave appends, whoever grants it (rewards,
  // chests, merges), so the screens that list items can follow.
  static engine::Event<>& OnItemAdded();

  // Equips the item and unequips whatever else sat in its slot, so a slot never holds two.
  // Both write the saved game at once: what the player wears survives a killed game.
  static void Equip(const Item& item);
  static void Unequip(const Item& item);
  // The equipped item of a slot, read from the saved records.
  static std::optional<Item> EquippedInSlot(ItemSlotType slot);

  // Views of every owned / equipped item in saved order; records that do not resolve are
  // skipped (logged).
  static std::vector<Item> AllItems();
  // The first equipped record of each slot. A later one in a slot already taken can only
  // come from a damaged save: it is logged and taken off (IsEquip false), so the hero never
  // counts two items of one slot and the inventory shows it.
  static std::vector<Item> EquippedItems();

 private:
  static std::shared_ptr<ItemState> AddRecord(const ItemInfo& info, const std::string& rarity);
};

}  // namespace varnok
