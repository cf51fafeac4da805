#pragma once
// Turns the perks of the equipped items and of their sets into live perks when a level
// starts, and clears them when it stops. Item perk k of an item acts from k ranks above
// the item's PerkRarityTypeStart; a set's perks need only enough equipped items of the set.
//
// The live perks of the running battle are kept here; a level start drops the previous
// battle's (cleared at its stop) before making the new ones.
#include <memory>
#include <vector>

#include "game/items/Item.h"
#include "game/items/ItemPerk.h"

namespace varnok {

class ItemPerkManager {
 public:
  static ItemPerkManager& Instance();

  // Called once the hero exists and before the hero's stats are first built.
  void AddPerks();
  // Appends a live perk of `data` when the item's rarity makes perk `perkIndex` active.
  bool TryAddPerk(const Item& item, const std::shared_ptr<const ItemPerkData>& data, int perkIndex);
  // Clears every live perk, in order; the list stays until the next level start.
  void Clear();

  const std::vector<std::unique_ptr<ItemPerk>>& ItemPerks() const { return perks_; }

 private:
  void AddSetPerks(const std::vector<Item>& equipped);

  std::vector<std::unique_ptr<ItemPerk>> perks_;
};

}  // namespace varnok
