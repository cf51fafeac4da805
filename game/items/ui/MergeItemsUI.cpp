/*
 * Carries a merge from the taps on cells to the result popup. The grid calls OnSelect and
 * OnUnselect, which keep _selectedItems to cells of one merge key, no more than _itemsForMerge of
 * them, and report the count back to the grid for locking. Both merge buttons then follow one
 * order: merge, collect the refunds, save, drop the selection, open the result. Where no result
 * can be shown, UpdateContent rebuilds the screen directly.
 */
#include "game/items/ui/MergeItemsUI.h"

#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Facade.h"
#include "game/core/SaveManager.h"
#include "game/items/RecycleItemManager.h"
#include "game/items/ui/ItemViews.h"
#include "game/items/ui/ItemsUI.h"
#include "game/items/ui/MergeItemsResultUI.h"

namespace varnok {

namespace {

// Records that Item::Create turns down are left out, so the list can be shorter than the input.
std::vector<Item> Views(const std::vector<std::shared_ptr<ItemState>>& records) {
  std::vector<Item> items;
  for (const auto& record : records)
    if (std::optional<Item> item = Item::Create(record)) items.push_back(std::move(*item));
  return items;
}

}  // namespace

void MergeItemsUI::Prepare() {
  // The count is handed over by value, while Merge and the merge button read the member: changing
  // _itemsForMerge later does not reach the grid by itself.
  if (MergeItemsInventoryUI* grid = _mergeItemsInventoryUI.get())
    grid->Prepare([this](MergeItemUI& cell) { OnSelect(cell); }, [this](MergeItemUI& cell) { OnUnselect(cell); },
                  _itemsForMerge);
  if (engine::GameObject* merge = _mergeButtonGO.get())
    if (engine::Button* button = merge->GetComponent<engine::Button>())
      Track(button->onClick.AddListener([this] { Button_Merge(); }));
  if (engine::Button* button = _allMergeButton.get()) Track(button->onClick.AddListener([this] { Button_MergeAll(); }));
  if (engine::Button* button = closeButton.get()) Track(button->onClick.AddListener([this] { Hide(); }));
}

void MergeItemsUI::Show() {
  UIComponent::Show();
  _selectedItems.clear();
  UpdateContent();
}

void MergeItemsUI::Hide() {
  ItemsUI::RefreshLobby();
  UIComponent::Hide();
}

void MergeItemsUI::UpdateContent() {
  // The grid is rebuilt from the save: a selection of cells it reuses would be stale.
  _selectedItems.clear();
  if (MergeItemsInventoryUI* grid = _mergeItemsInventoryUI.get()) grid->SpawnInventory();
  RefreshSelection();
  const MergeItemsInventoryUI* grid = _mergeItemsInventoryUI.get();
  // Asked after SpawnInventory, since the answer depends on the groups it builds. Without a grid
  // the view takes its second state.
  if (TwoStateView* view = _allMergeButtonView.get()) view->UpdateState(grid != nullptr && grid->HasMergeItems());
  // Stopping the pending rebuild first means that several updates in one frame end in a single
  // layout pass. A screen inactive in the hierarchy starts none.
  if (layoutRebuild_.running()) StopRoutine(layoutRebuild_);
  if (gameObject()->activeInHierarchy()) layoutRebuild_ = StartRoutine(RebuildLayoutNextFrame());
}

engine::Routine MergeItemsUI::RebuildLayoutNextFrame() {
  co_await engine::WaitForFrame{};
  if (engine::RectTransform* content = _contentRectTransform.get())
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
}

// Cells that are gone or hold no item are skipped, so this can return fewer items than
// _selectedItems has entries.
std::vector<Item> MergeItemsUI::SelectedItems() const {
  std::vector<Item> items;
  for (const auto& cell : _selectedItems)
    if (const MergeItemUI* c = cell.get(); c != nullptr && c->GetItem()) items.push_back(*c->GetItem());
  return items;
}

void MergeItemsUI::RefreshSelection() {
  if (MergeItemsInfoUI* info = _mergeItemsInfoUI.get()) info->UpdateContent(SelectedItems());
  ItemViews::SetActive(_mergeButtonGO, static_cast<int>(_selectedItems.size()) >= _itemsForMerge);
}

// Example with three per merge: two cells are selected and a third of the same key is tapped, so
// the count becomes 3 and the merge button appears. Had the third another key, the two would be
// unmarked and the selection would restart with that cell alone.
void MergeItemsUI::OnSelect(MergeItemUI& cell) {
  if (!cell.GetItem()) return;
  if (!_selectedItems.empty()) {
    // The first cell speaks for the whole selection, as a cell with another key is not added
    // beside it. If it is gone or empty, the selection is dropped too.
    const MergeItemUI* first = _selectedItems.front().get();
    if (first == nullptr || !first->GetItem() || !(first->GetItem()->GetMergeKey() == cell.GetItem()->GetMergeKey()))
      ClearSelectedItems();
  }
  if (static_cast<int>(_selectedItems.size()) >= _itemsForMerge) {
    // The cell was marked by its own tap; a full selection takes no more.
    cell.SetIsSelected(false);
    return;
  }
  // ClearSelectedItems unmarked every selected cell, this one included if it was.
  cell.SetIsSelected(true);
  // Added before UpdateLock, so that the count passed on includes this cell and the pick that
  // fills the selection also locks the rest of its group.
  _selectedItems.emplace_back(&cell);
  if (MergeItemsInventoryUI* grid = _mergeItemsInventoryUI.get())
    grid->UpdateLock(cell.GetItem(), static_cast<int>(_selectedItems.size()));
  RefreshSelection();
}

void MergeItemsUI::OnUnselect(MergeItemUI& cell) {
  if (_selectedItems.empty()) return;
  // Unselecting the cell picked first drops the whole selection; another cell leaves alone. With
  // A, B and C picked in that order, unselecting B leaves A and C, unselecting A leaves nothing.
  if (_selectedItems.front().get() == &cell) ClearSelectedItems();
  else std::erase_if(_selectedItems, [&cell](const engine::Ref<MergeItemUI>& c) { return c.get() == &cell; });
  if (MergeItemsInventoryUI* grid = _mergeItemsInventoryUI.get()) {
    const MergeItemUI* first = _selectedItems.empty() ? nullptr : _selectedItems.front().get();
    // With nothing selected this passes no item, which unlocks every cell.
    grid->UpdateLock(first != nullptr ? first->GetItem() : std::nullopt, static_cast<int>(_selectedItems.size()));
  }
  RefreshSelection();
}

// Leaves the grid's locks and the info panel as they were. OnSelect and OnUnselect refresh them
// afterwards; after a merge, UpdateContent does.
void MergeItemsUI::ClearSelectedItems() {
  for (const auto& cell : _selectedItems)
    if (MergeItemUI* c = cell.get()) c->SetIsSelected(false);
  _selectedItems.clear();
}

void MergeItemsUI::Button_Merge() {
  if (static_cast<int>(_selectedItems.size()) < _itemsForMerge) return;
  // Copied out of the cells now, because the first item is needed for the result popup after the
  // selection has been cleared.
  const std::vector<Item> selection = SelectedItems();
  const std::shared_ptr<ItemState> product = Merge(selection);
  if (product == nullptr) {
    // A selection the save no longer matches: start again from what is owned now.
    UpdateContent();
    return;
  }
  // Collected before saving, so that the merge and its refunds are written together.
  RecycleItemManager::CollectRecycleReward();
  SaveManager::SaveNow();
  ClearSelectedItems();
  std::optional<Item> made = Item::Create(product);
  MergeItemsResultUI* result = Facade::UIMergeItemsResult();
  if (result != nullptr && made) result->Show(selection.front(), *made);
  else UpdateContent();
}

void MergeItemsUI::Button_MergeAll() {
  const MergeItemsInventoryUI* grid = _mergeItemsInventoryUI.get();
  if (grid == nullptr || !grid->HasMergeItems()) {
    ShowWarningText(_mergeAllWarningText);
    return;
  }
  // The selection plays no part in what is merged; it is cleared below because its items may be
  // among those consumed.
  const std::vector<Item> made = Views(MergeAll());
  RecycleItemManager::CollectRecycleReward();
  SaveManager::SaveNow();
  ClearSelectedItems();
  AllMergeItemsResultUI* result = Facade::UIAllMergeItemsResult();
  if (result != nullptr) result->Show(made);
  else UpdateContent();
}

void MergeItemsUI::ShowWarningText(const std::string& text) { ItemViews::ShowWarning(*this, _flyTextTemplate, text); }

}  // namespace varnok
