#pragma once
// The items page's inventory: the six equipment slots with the equipped items, and the grid
// of the other items, best first (upgrade level, then rarity, then id, all descending),
// padded with empty cells to whole rows of `minGridSize`.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/templates/Template.h"
#include "game/core/Stats.h"
#include "game/items/Item.h"
#include "game/items/ui/ItemEquipSlot.h"
#include "game/items/ui/ItemIcon.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace varnok {

class ItemsInventoryUI : public engine::Component {
 public:
  std::vector<engine::Ref<ItemEquipSlot>> equipSlots;  // one per slot type
  engine::Ref<engine::RectTransform> itemsHolder;
  engine::TemplateRef itemIconTemplate;
  int minGridSize = 5;  // at least 1 (loading checks)

  void UpdateContent();
  void UpdateEquipSlots();
  void UpdateInventory();

  bool IsFreeSlot(ItemSlotType slot) const;
  std::optional<Item> TryGetEquipItem(ItemSlotType slot) const;
  // The item would be worth equipping: its slot is free, or it beats the item there.
  bool IsShowFreeSlotNotification(const Item& item) const;
  // The first shown grid cell holding an unequipped item.
  ItemIcon* TryGetCanEquipIcon() const;
  // The equipped items' stats, with the stat entries of their available stats perks; the
  // multipliers are all 1.
  void GetEquipStatsWithPerks(Stats& stats, Stats& multStats) const;

  // The grid's order over `items`: upgrade level, rarity rank, then id, each descending.
  static void SortForGrid(std::vector<Item>& items);
  // Cells for `count` items: whole rows of `rowSize`, one row at least.
  static int CellCount(int count, int rowSize);

  const std::vector<Item>& EquipItems() const { return _equipItems; }
  const std::vector<engine::Ref<ItemIcon>>& Cells() const { return _itemIcons; }

 private:
  std::vector<Item> _equipItems;
  std::vector<engine::Ref<ItemIcon>> _itemIcons;
};

}  // namespace varnok
