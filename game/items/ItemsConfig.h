#pragma once
// The definitions of every kind of item: what it is called and looks like, the slot it
// goes in, the one stat it gives, its rarity range, its set and its perks. Owned items are
// saved records (ItemState) that name their definition by Id.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/core/StatType.h"
#include "game/items/EnumValue.h"
#include "game/items/ItemSlotType.h"

namespace varnok {

class ItemPerkInfo;

struct ItemInfo {
  std::string Id;
  std::string Title;
  std::shared_ptr<engine::Sprite> Icon;
  ItemSlotType Slot = ItemSlotType::weapon;
  ItemRarityDataType RarityTypeStart;      // the rarity a new item of this kind gets
  ItemRarityDataType RarityTypeMax;        // kept for the table; nothing reads it
  ItemRarityDataType PerkRarityTypeStart;  // the rarity from which the first perk acts
  ::varnok::StatType StatType = ::varnok::StatType::Unknown;
  std::string SetID;                             // "" for none
  std::vector<std::shared_ptr<ItemPerkInfo>> Perks;  // in unlock order
  std::string RarityStart;  // the lowest rarity chests drop it at
  std::string RarityMax;    // its highest rarity: every maximum-rarity test reads this
  // Text columns of the items table.
  std::string PerkRarityStart, Perk1, Perk2, Perk3, Perk4, IconPath, SlotName, StatName;
};

class ItemsConfig {
 public:
  std::vector<std::shared_ptr<ItemInfo>> Items;

  // The definition with that Id; false when none. The id map is built on the first lookup
  // (ids are unique: loading rejects repeats).
  bool TryGetItemInfo(std::string_view id, std::shared_ptr<const ItemInfo>& info) const;
  std::shared_ptr<const ItemInfo> Find(std::string_view id) const;

 private:
  mutable std::unordered_map<std::string, std::shared_ptr<const ItemInfo>> _itemsDictionary;
};

}  // namespace varnok
