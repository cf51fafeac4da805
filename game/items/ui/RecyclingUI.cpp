/*
 * Previews a recycle and carries it out. Show copies the item, reads its refund and fills the
 * icons and panels without changing anything; Button_Recycle then works on that stored copy.
 */
#include "game/items/ui/RecyclingUI.h"

#include "engine/ui/Button.h"
#include "game/core/CurrencyConfig.h"
#include "game/core/Facade.h"
#include "game/core/GameConstants.h"
#include "game/core/SaveManager.h"
#include "game/items/RecycleItemManager.h"
#include "game/items/ui/ItemInfoUI.h"
#include "game/items/ui/ItemsUI.h"

namespace varnok {

void RecyclingUI::Prepare() {
  if (engine::Button* b = recycleButton.get()) Track(b->onClick.AddListener([this] { Button_Recycle(); }));
  if (engine::Button* b = closeButton.get()) Track(b->onClick.AddListener([this] { Hide(); }));
}

void RecyclingUI::Show(const Item& shown) {
  UIComponent::Show();
  item = shown;
  cost = item->GetRecycleCost();
  if (ItemIcon* before = beforeRecyclingIcon.get()) before->Setup(item, false, false, true, item->State().UpgradeLevel);
  // The last argument replaces the level shown, here 0; the item itself keeps its level until the
  // button is pressed.
  if (ItemIcon* after = afterRecyclingIcon.get()) after->Setup(item, false, false, true, 0);
  if (PanelWithIconUI* gems = gemsPanel.get()) {
    gems->SetText(std::to_string(cost.Gems));
    gems->SetIcon(CurrencyConfig::Icon(GameConstants::CurrencyMeta));
    gems->Show();
  }
  if (PanelWithIconUI* material = materialPanel.get()) {
    material->SetText(std::to_string(cost.TokensCount));
    // Without slot data the panel gets no picture but still shows the count.
    material->SetIcon(item->SlotData() ? item->SlotData()->texture : nullptr);
    material->Show();
  }
}

void RecyclingUI::Button_Recycle() {
  // The item is emptied once recycled, so a second press does nothing until the next Show.
  if (!item) return;
  item->Recycle();
  // Comes after Recycle and before the save, so that the reset item and its refund are stored
  // together.
  RecycleItemManager::CollectRecycleReward();
  SaveManager::SaveNow();
  item.reset();
  if (ItemInfoUI* details = Facade::UIItemInfo()) details->UpdateContent();
  Hide();
}

void RecyclingUI::Hide() {
  ItemsUI::RefreshLobby();
  UIComponent::Hide();
}

}  // namespace varnok
