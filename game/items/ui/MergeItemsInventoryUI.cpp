/*
 * Fills the merge grid with the items that can merge, grouped by merge key, and controls which
 * cells can be tapped. Prepare must come before SpawnInventory, which uses its handlers and merge
 * size to order the groups and set up the cells. Each group then remembers its cells, and the
 * later merge marks and locks are worked out from those lists. Item cells and empty cells are kept
 * in two pools and reused.
 */
#include "game/items/ui/MergeItemsInventoryUI.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/items/ItemStateManager.h"

namespace varnok {

void MergeItemsInventoryUI::Prepare(MergeItemUI::Handler onSelect, MergeItemUI::Handler onUnselect,
                                    int itemsForMerge) {
  _onSelect = std::move(onSelect);
  _onUnselect = std::move(onUnselect);
  _itemsForMerge = itemsForMerge;
}

// Grows the pool until index `n` exists, and returns null when a cell can't be made. Destroyed
// cells are removed first, which moves later ones down.
MergeItemUI* MergeItemsInventoryUI::CellAt(size_t n) {
  std::erase_if(_mergeIcons, [](const engine::Ref<MergeItemUI>& cell) { return !cell; });
  while (_mergeIcons.size() <= n) {
    engine::GameObject* object = _itemTemplate ? engine::Instantiate(*_itemTemplate, _itemsHolder.get()) : nullptr;
    MergeItemUI* cell = object ? object->GetComponent<MergeItemUI>() : nullptr;
    if (cell == nullptr) {
      engine::LogError("MergeItemsInventoryUI: the cell template is missing or has no MergeItemUI");
      return nullptr;
    }
    object->SetName("Cell" + std::to_string(_mergeIcons.size()));
    _mergeIcons.emplace_back(cell);
  }
  return _mergeIcons[n].get();
}

void MergeItemsInventoryUI::SpawnInventory() {
  Clear();
  std::vector<Item> eligible;
  for (Item& item : ItemStateManager::AllItems())
    if (item.CanMerge()) eligible.push_back(std::move(item));
  for (const Item& item : eligible) {
    const MergeKey key = item.GetMergeKey();
    // A linear search keeps the groups in the order their first item appears. A group is created
    // only to receive an item, so `front()` is valid on each group below.
    auto group = std::find_if(_suitableMergeItems.begin(), _suitableMergeItems.end(),
                              [&key](const SuitableMergeItemsInfo& g) { return g.Key == key; });
    if (group == _suitableMergeItems.end()) group = _suitableMergeItems.insert(_suitableMergeItems.end(), {key, {}, {}});
    group->Items.push_back(item);
  }
  for (SuitableMergeItemsInfo& group : _suitableMergeItems)
    std::stable_sort(group.Items.begin(), group.Items.end(),
                     [](const Item& a, const Item& b) { return a.State().UpgradeLevel > b.State().UpgradeLevel; });
  // Full groups first in group order, then the rest by rarity, highest first.
  std::stable_partition(_suitableMergeItems.begin(), _suitableMergeItems.end(), [this](const auto& group) {
    return static_cast<int>(group.Items.size()) >= _itemsForMerge;
  });
  // Finds where the full groups end, so that only the rest is sorted. With a merge size of 3,
  // groups of 2, 4, 1 and 3 items become 4, 3, and then the 2 and the 1 by rarity.
  const auto partial = std::find_if(_suitableMergeItems.begin(), _suitableMergeItems.end(), [this](const auto& group) {
    return static_cast<int>(group.Items.size()) < _itemsForMerge;
  });
  std::stable_sort(partial, _suitableMergeItems.end(),
                   [](const auto& a, const auto& b) { return a.Items.front().Rank() > b.Items.front().Rank(); });

  size_t n = 0;
  for (SuitableMergeItemsInfo& group : _suitableMergeItems) {
    for (const Item& item : group.Items) {
      MergeItemUI* cell = CellAt(n++);
      if (cell == nullptr) return;
      cell->gameObject()->SetActive(true);
      // `n` has already moved on, so this cell's index is `n - 1`. Setting it puts reused cells in
      // item order, ahead of the empty ones.
      cell->gameObject()->transform()->SetSiblingIndex(static_cast<int>(n - 1));
      // Setup keeps the old flags, so a cell selected or locked in the last fill would stay so
      // without this.
      cell->Clear();
      cell->Setup(item, _onSelect, _onUnselect);
      group.MergeItems.emplace_back(cell);
    }
  }
  for (size_t i = n; i < _mergeIcons.size(); ++i)
    if (MergeItemUI* cell = _mergeIcons[i].get()) {
      cell->Clear();
      cell->gameObject()->SetActive(false);
    }
  // The grid is filled up to a square: a `minGridSize` of 5 gives 25 places, so 18 items get 7
  // empty cells and 30 items get none.
  const int places = std::max(1, minGridSize) * std::max(1, minGridSize);
  ShowEmptyCells(static_cast<size_t>(std::max(0, places - static_cast<int>(n))));
  // Both calls walk the groups' cell lists, so they come after the fill. With no selected item the
  // second one unlocks all cells.
  UpdateInventory();
  UpdateLock(std::nullopt, 0);
}

void MergeItemsInventoryUI::ShowEmptyCells(size_t count) {
  std::erase_if(_emptyItems, [](const engine::Ref<engine::GameObject>& cell) { return !cell; });
  while (_emptyItems.size() < count && _emptyItemTemplate) {
    engine::GameObject* object = engine::Instantiate(*_emptyItemTemplate, _itemsHolder.get());
    if (object == nullptr) break;
    object->SetName("Empty" + std::to_string(_emptyItems.size()));
    _emptyItems.emplace_back(object);
  }
  for (size_t i = 0; i < _emptyItems.size(); ++i) {
    engine::GameObject* cell = _emptyItems[i].get();
    cell->SetActive(i < count);
    // Moving each shown cell to the end in turn keeps the padding behind the items.
    if (i < count) cell->transform()->SetAsLastSibling();
  }
}

bool MergeItemsInventoryUI::HasMergeItems() const {
  return std::any_of(_suitableMergeItems.begin(), _suitableMergeItems.end(), [this](const auto& group) {
    return static_cast<int>(group.MergeItems.size()) >= _itemsForMerge;
  });
}

void MergeItemsInventoryUI::UpdateInventory() {
  for (const SuitableMergeItemsInfo& group : _suitableMergeItems) {
    const bool canMerge = static_cast<int>(group.MergeItems.size()) >= _itemsForMerge;
    for (const auto& cell : group.MergeItems)
      if (MergeItemUI* c = cell.get()) c->CanMerge(canMerge);
  }
}

// With nothing selected all cells are open; otherwise cells of other merge keys are locked. In the
// selected group, with a merge size of 3, two picks leave the rest open, while a third locks those
// not picked. Picked cells stay open so that a tap can take them back.
void MergeItemsInventoryUI::UpdateLock(const std::optional<Item>& selectedItem, int currentSelectedCount) {
  const std::optional<MergeKey> selected = selectedItem ? std::optional(selectedItem->GetMergeKey()) : std::nullopt;
  for (const SuitableMergeItemsInfo& group : _suitableMergeItems) {
    const bool ownGroup = selected && group.Key == *selected;
    for (const auto& cell : group.MergeItems) {
      MergeItemUI* c = cell.get();
      if (c == nullptr) continue;
      if (!selected) c->UpdateLock(false);
      else if (!ownGroup) c->UpdateLock(true);
      else c->UpdateLock(currentSelectedCount >= _itemsForMerge && !c->IsSelected());
    }
  }
}

}  // namespace varnok
