/*
 * Switches one large item picture between its four looks. Each Setup method sets or clears the
 * stored item and passes a full set of on/off flags to ShowParts, so no part stays visible from
 * the previous look.
 */
#include "game/items/ui/MainMergeItemUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/text/Text.h"
#include "game/items/ui/ItemViews.h"

namespace varnok {

void MainMergeItemUI::ShowParts(bool foreground, bool title, bool background, bool lock) {
  ItemViews::SetActive(_foregroundGO, foreground);
  if (engine::Text* t = _title.get()) t->gameObject()->SetActive(title);
  ItemViews::SetActive(_backgroundGO, background);
  ItemViews::SetActive(_lockGO, lock);
}

void MainMergeItemUI::SetupUnlockFrom(const Item& item) {
  _item = item;
  _isLocked = false;
  _canMerge = item.CanMerge();
  ShowParts(true, true, true, false);
  ItemViews::SetSprite(_itemIcon, item.Info().Icon);
  ItemViews::SetColor(_border, item.RarityData().Color);
  ItemViews::SetLabel(_title, ItemViews::LevelTitle(item.State().UpgradeLevel));
}

void MainMergeItemUI::SetupUnlockTo(const Item& item, bool isNextRarity, bool isShowBackground) {
  _item = item;
  _isLocked = false;
  ShowParts(true, true, isShowBackground, false);
  ItemViews::SetSprite(_itemIcon, item.Info().Icon);
  // Without a next rarity, or when it is not asked for, the frame keeps the item's own colour.
  const ItemRarityData* next = isNextRarity ? item.NextRarityData() : nullptr;
  ItemViews::SetColor(_border, next != nullptr ? next->Color : item.RarityData().Color);
  ItemViews::SetLabel(_title, ItemViews::LevelTitle(0));
}

void MainMergeItemUI::SetupLock(const std::shared_ptr<engine::Sprite>& icon) {
  // A locked place shows a picture but holds no item, so GetItem is empty for it.
  _item.reset();
  _isLocked = true;
  ItemViews::SetSprite(_itemIcon, icon);
  ShowParts(true, false, true, true);
}

void MainMergeItemUI::SetupOnlyBackground() {
  _item.reset();
  ShowParts(false, false, true, false);
}

}  // namespace varnok
