/*
 * Redraws the whole merge panel from the current selection, whose first item stands for the merge:
 * it supplies the picture for locked places, the product and the stats.
 */
#include "game/items/ui/MergeItemsInfoUI.h"

#include "game/items/ui/ItemViews.h"

namespace varnok {

void MergeItemsInfoUI::UpdateContent(const std::vector<Item>& selection) {
  const bool any = !selection.empty();
  // With three places and one item picked, place 0 shows the item and places 1 and 2 are locked
  // with its picture. With nothing picked, place 0 is an empty frame and the others are hidden.
  for (size_t i = 0; i < _fromIcons.size(); ++i) {
    MainMergeItemUI* icon = _fromIcons[i].get();
    if (icon == nullptr) continue;
    if (i < selection.size()) {
      icon->gameObject()->SetActive(true);
      icon->SetupUnlockFrom(selection[i]);
    } else if (i == 0) {
      icon->gameObject()->SetActive(true);
      icon->SetupOnlyBackground();
    } else if (any) {
      icon->gameObject()->SetActive(true);
      icon->SetupLock(selection.front().Info().Icon);
    } else {
      icon->gameObject()->SetActive(false);
    }
  }
  if (MainMergeItemUI* to = _toIcon.get()) {
    to->gameObject()->SetActive(any);
    if (any) to->SetupUnlockTo(selection.front(), true, true);
  }
  if (MergeStatsUI* stats = _statsUI.get(); stats != nullptr && any) stats->UpdateContent(selection.front());
  for (const auto& object : _showOnlySelectedItemObjects) ItemViews::SetActive(object, any);
  for (const auto& object : _showNotSelectedItemObjects) ItemViews::SetActive(object, !any);
}

}  // namespace varnok
