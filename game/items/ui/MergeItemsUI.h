#pragma once
// The merge screen, opened from the items page: the grid of items that can still merge,
// the selection panel, and the buttons to merge the selection (three alike by default) or
// everything that can merge at once. The refunds of what a merge consumes are paid when it
// is done, the save is written at once, and a result popup shows what was made. Closing
// the screen refreshes the lobby's items page.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/templates/Template.h"
#include "game/items/Item.h"
#include "game/items/ItemMerge.h"
#include "game/items/ui/MergeItemUI.h"
#include "game/items/ui/MergeItemsInfoUI.h"
#include "game/items/ui/MergeItemsInventoryUI.h"
#include "game/items/ui/TwoStateView.h"
#include "game/ui/shell/UIComponent.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace varnok {

class MergeItemsUI : public UIComponent {
 public:
  engine::Ref<MergeItemsInfoUI> _mergeItemsInfoUI;
  engine::Ref<MergeItemsInventoryUI> _mergeItemsInventoryUI;
  engine::Ref<engine::RectTransform> _contentRectTransform;
  engine::Ref<TwoStateView> _allMergeButtonView;
  engine::Ref<engine::Button> _allMergeButton;
  engine::Ref<engine::GameObject> _mergeButtonGO;  // its button merges the selection
  engine::Ref<engine::Button> closeButton;
  int _itemsForMerge = ItemMerge::kDefaultItemsForMerge;  // at least 2 (loading checks)
  std::string _mergeAllWarningText = "Nothing to merge";
  engine::TemplateRef _flyTextTemplate;

  void Show() override;
  void Hide() override;
  void UpdateContent();

  // The product's record; null when the items cannot merge (see ItemMerge).
  std::shared_ptr<ItemState> Merge(const std::vector<Item>& items) { return ItemMerge::Merge(items, _itemsForMerge); }
  bool TryGetSuitableItems(std::vector<MergeGroup>& groups) { return ItemMerge::TryGetSuitableItems(_itemsForMerge, groups); }
  std::vector<std::shared_ptr<ItemState>> MergeAll() { return ItemMerge::MergeAll(_itemsForMerge); }

  void Button_Merge();
  void Button_MergeAll();
  void OnSelect(MergeItemUI& cell);
  void OnUnselect(MergeItemUI& cell);
  void ClearSelectedItems();
  void ShowWarningText(const std::string& text);

  // The selected items in the order they were picked.
  std::vector<Item> SelectedItems() const;

  void Prepare() override;

 private:
  void RefreshSelection();
  engine::Routine RebuildLayoutNextFrame();

  std::vector<engine::Ref<MergeItemUI>> _selectedItems;
  engine::RoutineHandle layoutRebuild_;
};

}  // namespace varnok
