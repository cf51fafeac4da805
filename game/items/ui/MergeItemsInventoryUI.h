#pragma once
// The merge screen's grid: every item that can still merge, grouped by kind and rarity.
// Full groups come first, in saved order of their first item; then the others, higher
// rarities first. Each group's items run from the highest level down. Empty places pad the
// grid to minGridSize × minGridSize.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/templates/Template.h"
#include "game/items/Item.h"
#include "game/items/ui/MergeItemUI.h"

namespace engine {
class Transform;
}  // namespace engine

namespace varnok {

// One group of the grid: the items of one kind and rarity and the cells showing them.
struct SuitableMergeItemsInfo {
  MergeKey Key;
  std::vector<engine::Ref<MergeItemUI>> MergeItems;
  std::vector<Item> Items;
};

class MergeItemsInventoryUI : public engine::Component {
 public:
  engine::Ref<engine::Transform> _itemsHolder;
  engine::TemplateRef _itemTemplate;
  engine::TemplateRef _emptyItemTemplate;
  int minGridSize = 5;  // at least 1 (loading checks)

  void Prepare(MergeItemUI::Handler onSelect, MergeItemUI::Handler onUnselect, int itemsForMerge);
  void UpdateContent() { SpawnInventory(); }
  void SpawnInventory();
  // Some group has enough items for a merge.
  bool HasMergeItems() const;
  // Without a selected item every cell is unlocked; with one, the other groups lock, and so
  // do the unselected cells of its group once the selection is full.
  void UpdateLock(const std::optional<Item>& selectedItem, int currentSelectedCount);
  // Marks the cells of every group that can merge.
  void UpdateInventory();
  void Clear() { _suitableMergeItems.clear(); }

  const std::vector<SuitableMergeItemsInfo>& Groups() const { return _suitableMergeItems; }
  const std::vector<engine::Ref<MergeItemUI>>& Cells() const { return _mergeIcons; }

 private:
  MergeItemUI* CellAt(size_t n);
  void ShowEmptyCells(size_t count);

  MergeItemUI::Handler _onSelect;
  MergeItemUI::Handler _onUnselect;
  int _itemsForMerge = 3;
  std::vector<engine::Ref<MergeItemUI>> _mergeIcons;
  std::vector<engine::Ref<engine::GameObject>> _emptyItems;
  std::vector<SuitableMergeItemsInfo> _suitableMergeItems;
};

}  // namespace varnok
