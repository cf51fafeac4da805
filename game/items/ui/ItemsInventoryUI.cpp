/*
 * Draws the equipped items into their slots and the others into a grid of reused cells, and
 * answers questions about both. A refresh first reads the equipped items into `_equipItems` and
 * fills the slots, then sorts and draws the grid. That order matters, because the mark on a grid
 * cell depends on whether its slot is free and on the item `_equipItems` holds for it. The stats
 * total reads the same list, so it reflects the last slot refresh.
 */
#include "game/items/ui/ItemsInventoryUI.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "game/items/ItemPerkData.h"
#include "game/items/ItemStateManager.h"
#include "game/items/ui/ItemViews.h"

namespace varnok {

void ItemsInventoryUI::UpdateContent() {
  UpdateEquipSlots();
  UpdateInventory();
  if (engine::RectTransform* grid = itemsHolder.get()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
}

// Slot icons are made anew on each call. The old ones are cleared first, because an item is only
// placed in a slot that reports itself free.
void ItemsInventoryUI::UpdateEquipSlots() {
  for (const auto& slot : equipSlots)
    if (ItemEquipSlot* s = slot.get()) ItemViews::ClearChildren(s->iconHolder.get());
  // Read from the saved records, which keep one item per slot.
  _equipItems = ItemStateManager::EquippedItems();
  for (const Item& item : _equipItems) {
    ItemEquipSlot* free = nullptr;
    for (const auto& slot : equipSlots)
      if (ItemEquipSlot* s = slot.get(); s != nullptr && s->slotType == item.Info().Slot && s->IsFree()) {
        free = s;
        break;
      }
    if (free == nullptr || !itemIconTemplate) {
      engine::LogError("ItemsInventoryUI: no free equipment slot for {}", item.Info().Id);
      // The item gets no icon but stays in `_equipItems`, so its stats still count in the totals.
      continue;
    }
    engine::GameObject* object = engine::Instantiate(*itemIconTemplate, free->iconHolder.get());
    if (ItemIcon* icon = object ? object->GetComponent<ItemIcon>() : nullptr)
      icon->Setup(item, false, true, true, item.State().UpgradeLevel);
  }
}

void ItemsInventoryUI::SortForGrid(std::vector<Item>& items) {
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    // A later key is compared only on a tie: a level 3 item of low rarity stands before a level 2
    // item of high rarity.
    if (a.State().UpgradeLevel != b.State().UpgradeLevel) return a.State().UpgradeLevel > b.State().UpgradeLevel;
    if (a.Rank() != b.Rank()) return a.Rank() > b.Rank();
    return a.Info().Id > b.Info().Id;
  });
}

int ItemsInventoryUI::CellCount(int count, int rowSize) {
  // A row size of 0 or less counts as 1, which keeps the division below valid.
  const int row = std::max(1, rowSize);
  // Rounds up to whole rows: 7 items in rows of 5 give (7 + 4) / 5 * 5 = 10 cells, and 0 items
  // still give 5.
  return std::max(row, (count + row - 1) / row * row);
}

void ItemsInventoryUI::UpdateInventory() {
  std::vector<Item> items;
  for (Item& item : ItemStateManager::AllItems())
    if (!item.State().IsEquip) items.push_back(std::move(item));
  SortForGrid(items);
  const int cells = CellCount(static_cast<int>(items.size()), minGridSize);
  engine::Transform* parent = itemsHolder ? itemsHolder.get() : transform();
  // Cells destroyed since the last call are dropped first, so the size counts live cells and the
  // loop below can use each one without a null test.
  std::erase_if(_itemIcons, [](const engine::Ref<ItemIcon>& icon) { return !icon; });
  while (static_cast<int>(_itemIcons.size()) < cells && itemIconTemplate) {
    engine::GameObject* object = engine::Instantiate(*itemIconTemplate, parent);
    ItemIcon* icon = object ? object->GetComponent<ItemIcon>() : nullptr;
    if (icon == nullptr) {
      engine::LogError("ItemsInventoryUI: the item cell template has no ItemIcon");
      break;
    }
    _itemIcons.emplace_back(icon);
  }
  for (size_t i = 0; i < _itemIcons.size(); ++i) {
    ItemIcon* icon = _itemIcons[i].get();
    // The pool never shrinks to fit: going from 12 items to 8 with rows of 5 needs 10 cells
    // instead of 15, and cells 10 to 14 are hidden for later use.
    const bool shown = static_cast<int>(i) < cells;
    icon->gameObject()->SetActive(shown);
    // Named by position, so a cell can be found (and pressed) by its place in the grid.
    icon->gameObject()->SetName("Cell" + std::to_string(i));
    if (!shown) continue;
    if (i < items.size()) icon->Setup(items[i], IsShowFreeSlotNotification(items[i]), false, true, items[i].State().UpgradeLevel);
    else icon->Setup(std::nullopt, false, false, true, 0);
  }
}

bool ItemsInventoryUI::IsFreeSlot(ItemSlotType slot) const {
  return std::any_of(equipSlots.begin(), equipSlots.end(), [slot](const engine::Ref<ItemEquipSlot>& s) {
    return s && s->slotType == slot && s->IsFree();
  });
}

std::optional<Item> ItemsInventoryUI::TryGetEquipItem(ItemSlotType slot) const {
  for (const Item& item : _equipItems)
    if (item.Info().Slot == slot) return item;
  return std::nullopt;
}

// Only rarity rank is compared, and strictly: an item of equal rank is not marked even at a higher
// upgrade level.
bool ItemsInventoryUI::IsShowFreeSlotNotification(const Item& item) const {
  const ItemSlotType slot = item.Info().Slot;
  if (IsFreeSlot(slot)) return true;
  const std::optional<Item> equipped = TryGetEquipItem(slot);
  return !equipped || item.Rank() > equipped->Rank();
}

ItemIcon* ItemsInventoryUI::TryGetCanEquipIcon() const {
  for (const auto& cell : _itemIcons) {
    ItemIcon* icon = cell.get();
    // Padding cells hold no item and are passed over. On a hidden page no cell is active in the
    // hierarchy, so the result is null.
    if (icon != nullptr && icon->gameObject()->activeInHierarchy() && icon->GetItem() && !icon->GetItem()->State().IsEquip)
      return icon;
  }
  return nullptr;
}

void ItemsInventoryUI::GetEquipStatsWithPerks(Stats& stats, Stats& multStats) const {
  stats = Stats();
  for (const Item& item : _equipItems) {
    stats.Add(item.GetCurrentStats());
    const auto& perks = item.Info().Perks;
    for (size_t k = 0; k < perks.size(); ++k) {
      // Empty perk entries and perks of other kinds give null here and add nothing. The index `k`
      // is passed on because availability is asked per perk position.
      const auto* data = perks[k] ? dynamic_cast<const StatsPerkData*>(perks[k]->PerkData.get()) : nullptr;
      // The page shows what the perks could give, whatever their battle condition.
      if (data != nullptr && data->IsAvailable(item, static_cast<int>(k))) stats.Add(data->StatDatas);
    }
  }
  multStats = Stats(1.0f);
}

}  // namespace varnok
