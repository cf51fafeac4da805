/*
 * Holds the state of one merge cell and redraws it after each change. The owner sets the item, the
 * handlers and the lock and merge flags; a tap flips the selection and reports it through the
 * matching handler.
 */
#include "game/items/ui/MergeItemUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Text.h"
#include "game/items/ui/ItemViews.h"

namespace varnok {

void MergeItemUI::Awake() {
  engine::Button* button = _button ? _button.get() : gameObject()->GetComponent<engine::Button>();
  if (button != nullptr) Track(button->onClick.AddListener([this] { OnClick(); }));
}

// Leaves the selected, locked and merge flags alone, so a reused cell needs Clear first.
void MergeItemUI::Setup(const Item& item, Handler onSelect, Handler onUnselect) {
  _item = item;
  _onSelect = std::move(onSelect);
  _onUnselect = std::move(onUnselect);
  Redraw();
}

void MergeItemUI::CanMerge(bool canMerge) {
  _canMerge = canMerge;
  Redraw();
}

void MergeItemUI::UpdateLock(bool isLocked) {
  _isLocked = isLocked;
  Redraw();
}

void MergeItemUI::SetIsSelected(bool isSelected) {
  _isSelected = isSelected;
  Redraw();
}

void MergeItemUI::Clear() {
  _item.reset();
  _onSelect = nullptr;
  _onUnselect = nullptr;
  _canMerge = _isSelected = _isLocked = false;
  Redraw();
}

void MergeItemUI::OnClick() {
  if (_isLocked || !_item) return;
  SetIsSelected(!_isSelected);
  // The selection has already flipped, so the handler sees the new state. It is called through a
  // copy, because it may lead to Setup or Clear, which replace the stored handlers.
  const Handler handler = _isSelected ? _onSelect : _onUnselect;
  if (handler) handler(*this);
}

void MergeItemUI::Redraw() {
  // Without an item the old picture, frame and title stay as they were; only the marks below are
  // updated.
  if (_item) {
    ItemViews::SetSprite(_itemIcon, _item->Info().Icon);
    ItemViews::SetColor(_border, _item->RarityData().Color);
    ItemViews::SetLabel(_title, ItemViews::LevelTitle(_item->State().UpgradeLevel));
  }
  ItemViews::SetActive(_equipGO, _item && _item->State().IsEquip);
  ItemViews::SetActive(_selectedGO, _isSelected);
  ItemViews::SetActive(_lockGO, _isLocked);
  ItemViews::SetActive(_notification, _canMerge && !_isLocked && !_isSelected);
}

}  // namespace varnok
