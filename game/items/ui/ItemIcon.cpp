/*
 * Draws one item cell, either filled or empty, and opens the item's details when pressed. Setup
 * stores the item and its display flags, then picks DrawFull or DrawEmpty, and both finish by
 * refreshing the level-up and free-slot marks. Between Setups, changes of Meta or of the slot's
 * token currency refresh the level-up mark alone.
 */
#include "game/items/ui/ItemIcon.h"

#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/CurrencyHolder.h"
#include "game/core/Facade.h"
#include "game/core/GameConstants.h"
#include "game/core/GameSettings.h"
#include "game/core/PlayerHolder.h"
#include "game/items/ui/ItemInfoUI.h"
#include "game/items/ui/ItemViews.h"
#include "game/ui/shell/UIMain.h"

namespace varnok {

namespace {

engine::GameObject* NodeOf(const engine::Ref<engine::Image>& image) {
  return image ? image->gameObject() : nullptr;
}

void SetShown(const engine::Ref<engine::Image>& image, bool on) {
  if (engine::GameObject* node = NodeOf(image)) node->SetActive(on);
}

}  // namespace

void ItemIcon::Awake() {
  Track(PlayerHolder::Instance().CurrencyHolder().AddListener(std::string(GameConstants::CurrencyMeta),
                                                              [this] { CheckUpgrade(); }));
  if (engine::Button* button = gameObject()->GetComponent<engine::Button>())
    Track(button->onClick.AddListener([this] { OnClick(); }));
}

void ItemIcon::Setup(std::optional<Item> shown, bool showSlotNotification, bool showLevelUp, bool showTitle,
                     int level) {
  // The old item's token listener goes first, because the new item may use another slot's currency
  // and an empty cell needs none.
  tokenListener_.Unsubscribe();
  item = std::move(shown);
  isShowSlotNotification = showSlotNotification;
  canShowLevelUp = showLevelUp;
  canShowTitle = showTitle;
  upgradeLevel = level;
  if (item) {
    DrawFull();
    tokenListener_ = PlayerHolder::Instance().CurrencyHolder().AddListener(
        GameConvert::SlotToCurrency(item->Info().Slot), [this] { CheckUpgrade(); });
  } else {
    DrawEmpty();
  }
}

void ItemIcon::DrawEmpty() {
  SetShown(itemIcon, false);
  if (title) title->gameObject()->SetActive(false);
  SetShown(slotIcon, false);
  const auto settings = Facade::Settings();
  // Without loaded settings the border takes the color of a default-constructed GameSettings.
  ItemViews::SetColor(border, settings ? settings->colorBorder_Empty : GameSettings().colorBorder_Empty);
  CheckUpgrade();
  UpdateFreeSlotMark();
}

void ItemIcon::DrawFull() {
  SetShown(itemIcon, true);
  ItemViews::SetSprite(itemIcon, item->Info().Icon);
  if (title) {
    title->gameObject()->SetActive(canShowTitle);
    // The level comes from the caller through Setup, not from the item, and is written even while
    // the title is hidden.
    ItemViews::SetLabel(title, ItemViews::LevelTitle(upgradeLevel));
  }
  SetShown(slotIcon, true);
  ItemViews::SetSprite(slotIcon, item->SlotData() ? item->SlotData()->texture : nullptr);
  ItemViews::SetColor(border, item->RarityData().Color);
  CheckUpgrade();
  UpdateFreeSlotMark();
}

void ItemIcon::CheckUpgrade() { ItemViews::SetActive(levelUpIcon, IsLevelUpShown()); }

// Testing for an item before asking it lets currency changes reach an empty cell, where the mark
// just stays off.
bool ItemIcon::IsLevelUpShown() const { return canShowLevelUp && item && item->CanUpgradeLevel(); }

void ItemIcon::UpdateFreeSlotMark() { ItemViews::SetActive(isFreeSlotGO, item && isShowSlotNotification); }

void ItemIcon::OnClick() {
  // An empty cell ignores presses, since there is nothing to show.
  if (!item) return;
  ItemInfoUI* details = Facade::UIItemInfo();
  if (details == nullptr) {
    engine::LogError("ItemIcon: no item details screen is registered");
    return;
  }
  details->Show(*item);
}

// Lasts until the next Setup with an item, which writes the level title again.
void ItemIcon::SetTitleText(const std::string& text) { ItemViews::SetLabel(title, text); }

}  // namespace varnok
