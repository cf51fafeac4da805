/*
 * Drives the item details popup. Prepare ties the buttons to their handlers, Show stores the
 * tapped item and redraws each section from it, and the handlers then act on that stored item.
 * Buying goes through one shared refusal check, saves only when something was bought, and redraws
 * the level, stat and price. Equipping or unequipping changes the records and closes the popup,
 * and closing refreshes the lobby.
 */
#include "game/items/ui/ItemInfoUI.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/text/NumberFormat.h"
#include "engine/ui/text/Text.h"
#include "game/core/CurrencyHolder.h"
#include "game/core/GameConstants.h"
#include "game/core/PlayerHolder.h"
#include "game/core/Saturate.h"
#include "game/core/SaveManager.h"
#include "game/items/ItemPerkData.h"
#include "game/items/ItemSetsConfig.h"
#include "game/items/ItemStateManager.h"
#include "game/items/ui/ItemViews.h"
#include "game/items/ui/ItemsUI.h"
#include "game/items/ui/RecyclingUI.h"
#include "game/ui/shell/UIMain.h"

namespace varnok {

namespace {

// The balance passes through SaturateToInt because FormatCost works on int amounts.
int Owned(const std::string& currency) {
  return SaturateToInt(PlayerHolder::Instance().CurrencyHolder().GetValue(currency));
}

// Gives null, with one common log line, when the template or holder is unset or the new object has
// no Panel component. Callers skip that one panel and go on with the rest.
template <class Panel>
Panel* NewPanel(const engine::TemplateRef& tmpl, engine::Transform* holder) {
  engine::GameObject* object = tmpl && holder ? engine::Instantiate(*tmpl, holder) : nullptr;
  Panel* panel = object ? object->GetComponent<Panel>() : nullptr;
  if (panel == nullptr) engine::LogError("ItemInfoUI: a panel template is missing or lacks its component");
  return panel;
}

}  // namespace

void ItemInfoUI::Prepare() {
  const auto wire = [this](const engine::Ref<engine::Button>& button, void (ItemInfoUI::*action)()) {
    // A button the template leaves unset is skipped. The listener captures this, so its
    // subscription is handed to Track instead of being dropped.
    if (engine::Button* b = button.get()) Track(b->onClick.AddListener([this, action] { (this->*action)(); }));
  };
  wire(equipButton, &ItemInfoUI::Button_Equip);
  wire(unequipButton, &ItemInfoUI::Button_UnEquip);
  wire(upgradeButton, &ItemInfoUI::Button_Upgrade);
  wire(maxLevelButton, &ItemInfoUI::Button_UpgradeMaxLevel);
  wire(recyclingButton, &ItemInfoUI::Button_Recycling);
  // Hide is virtual, and a call through a member pointer still reaches an override.
  wire(closeButton, &ItemInfoUI::Hide);
}

void ItemInfoUI::Show(const Item& shown) {
  UIComponent::Show();
  // The item must be stored before the calls below, since they read the member and UpdatePerks
  // dereferences it unchecked.
  item = shown;
  item->State().IsNew = false;
  // The three false arguments switch off the slot notification, the upgrade mark and the level
  // title; the popup writes the level in its own label.
  if (ItemIcon* picture = icon.get()) picture->Setup(item, false, false, false, item->State().UpgradeLevel);
  ItemViews::SetLabel(title, item->Info().Title);
  UpdateEquipButtons();
  UpdateStat();
  UpdateRarityTitles(item->RarityData().Id);
  UpdatePerks();
  UpdateSetInfo();
}

void ItemInfoUI::Hide() {
  // Runs on each close, whether from the close button or after SetEquipped.
  ItemsUI::RefreshLobby();
  UIComponent::Hide();
}

// Here curr is the price and total is what the player owns. With 30 owned and a price of 50, the
// 30 is red and /50 follows; owning exactly 50 stays plain.
std::string ItemInfoUI::FormatCost(int total, int curr) {
  if (total < curr) return "<color=red>" + std::to_string(total) + "</color>/" + std::to_string(curr);
  return std::to_string(total) + "/" + std::to_string(curr);
}

void ItemInfoUI::UpdateEquipButtons() {
  const bool equipped = item && item->State().IsEquip;
  if (engine::Button* b = equipButton.get()) b->gameObject()->SetActive(!equipped);
  if (engine::Button* b = unequipButton.get()) b->gameObject()->SetActive(equipped);
}

void ItemInfoUI::UpdateStat() {
  if (!item) return;
  const ItemState& state = item->State();
  // The stored level counts from zero: level 4 with a maximum of 10 reads Level 5/10.
  ItemViews::SetLabel(level, engine::FormatComposite("Level {0}/{1}", state.UpgradeLevel + 1, item->LevelMax()));
  if (ItemStatPanelUI* stat = _itemStatPanelUI.get())
    stat->UpdateContent(item->StatIcon(), item->StatTitle(), item->GetCurrentStatValue(state.UpgradeLevel));

  const bool belowMax = !item->IsMaxLevel();
  if (TwoStateView* view = _upgradeButtonView.get()) view->UpdateState(belowMax);
  if (engine::Text* cost = upgradeCost.get()) cost->gameObject()->SetActive(belowMax);
  const RarityCost* price = item->CurrentCostUpgradeLevel();
  // At the top level the cost label is hidden and no price is formatted. A null price below the
  // top leaves both labels as they were.
  if (belowMax && price != nullptr) {
    std::string text;
    // A price without gems drops the gem part altogether, while the token part is written even for
    // a zero count.
    if (price->Gems > 0) text = "<sprite index=1>" + FormatCost(Owned(std::string(GameConstants::CurrencyMeta)), price->Gems);
    const int tokenSprite = item->SlotData() ? item->SlotData()->spriteIndex : 0;
    text += "     <sprite index=" + std::to_string(tokenSprite) + ">" +
            FormatCost(Owned(GameConvert::SlotToCurrency(item->Info().Slot)), price->TokensCount);
    ItemViews::SetLabel(upgradeCost, std::move(text));
    ItemViews::SetLabel(upgradeButtonText, kUpgradeText);
  }
  if (TwoStateView* view = _maxLevelButtonView.get()) view->UpdateState(belowMax);
  // Recycling is offered only above stored level 0, that is from the level shown as 2.
  if (engine::Button* b = recyclingButton.get()) b->gameObject()->SetActive(state.UpgradeLevel > 0);
}

void ItemInfoUI::UpdateRarityTitles(const std::string& rarity) {
  for (const auto& titleUI : _rarityTitles)
    if (RarityTitleUI* t = titleUI.get()) t->UpdateContent(rarity);
}

void ItemInfoUI::UpdatePerks() {
  ItemViews::ClearChildren(_perksHolder.get());
  const auto& perks = item->Info().Perks;
  // k also counts the skipped entries, because the panel derives the unlocking rarity from the
  // perk's position in Perks. Renumbering the remaining perks would shift their colours.
  for (size_t k = 0; k < perks.size(); ++k) {
    if (perks[k] == nullptr || perks[k]->PerkData == nullptr) continue;
    if (ItemPerkPanelUI* panel = NewPanel<ItemPerkPanelUI>(_perkPanelTemplate, _perksHolder.get()))
      panel->UpdateContent(*item, *perks[k]->PerkData, static_cast<int>(k));
  }
}

void ItemInfoUI::UpdateSetInfo() {
  const std::string& setId = item->Info().SetID;
  ItemViews::SetActive(setGO, !setId.empty());
  if (setId.empty()) return;
  // Cleared before the lookup, so an unknown set id does not leave the previous item's set perks
  // on show.
  ItemViews::ClearChildren(_setPerksHolder.get());
  int count = 0;
  // Counts what is equipped, so the shown item adds to the total only if it is worn. With two
  // pieces worn, an entry needing 2 is active and one needing 4 is not.
  for (const Item& equipped : ItemStateManager::EquippedItems())
    if (equipped.Info().SetID == setId) ++count;
  const ItemSetsConfig* sets = item->Content().ItemSetsConfig.get();
  const ItemSetInfo* set = sets ? (*sets)[setId] : nullptr;
  if (set == nullptr) {
    engine::LogError("ItemInfoUI: no item set {}", setId);
    return;
  }
  ItemViews::SetLabel(setTitle, set->Title);
  for (const ItemSetInfo::Info& entry : set->Data) {
    if (entry.perk == nullptr || entry.perk->PerkData == nullptr) continue;
    if (ItemPerkSetPanelUI* panel = NewPanel<ItemPerkSetPanelUI>(_setPerkPanelTemplate, _setPerksHolder.get()))
      panel->UpdateContent(entry.count, entry.perk->PerkData->Description, count >= entry.count);
  }
}

// A false result guarantees that item is set, which lets the callers dereference it. Without an
// item it returns true and shows nothing. The top level is tested first so that it gets its own
// message, not the one about resources.
bool ItemInfoUI::WarnIfCannotUpgrade() {
  if (!item) return true;
  if (item->IsMaxLevel()) {
    ShowWarningText(_maxLevelReachedText);
    return true;
  }
  if (!item->CanUpgradeLevel()) {
    ShowWarningText(_notEnoughText);
    return true;
  }
  return false;
}

void ItemInfoUI::Button_Upgrade() {
  if (WarnIfCannotUpgrade()) return;
  // Redraws even if the purchase fails, but saves only after a successful one.
  if (item->BuyUpgradeLevel()) SaveManager::SaveNow();
  UpdateStat();
}

void ItemInfoUI::Button_UpgradeMaxLevel() {
  if (WarnIfCannotUpgrade()) return;
  // Stops at the top level or at the first level the wallet cannot pay.
  bool bought = false;
  while (item->CanUpgradeLevel() && item->BuyUpgradeLevel()) bought = true;
  // One save covers the whole run of purchases.
  if (bought) SaveManager::SaveNow();
  UpdateStat();
}

void ItemInfoUI::Button_Equip() { SetEquipped(true); }

void ItemInfoUI::Button_UnEquip() { SetEquipped(false); }

// The records change before Hide, so the lobby refresh inside Hide runs after the new equipment is
// in place.
void ItemInfoUI::SetEquipped(bool equip) {
  if (!item) return;
  // Equipping takes the slot from whatever the saved records hold there; either way the
  // records manager writes the saved game.
  if (equip) ItemStateManager::Equip(*item);
  else ItemStateManager::Unequip(*item);
  UpdateEquipButtons();
  Hide();
}

void ItemInfoUI::Button_Recycling() {
  if (!item) return;
  // This popup stays open behind the recycle screen; UpdateContent can redraw it afterwards.
  if (RecyclingUI* recycle = UIMain::Registered<RecyclingUI>()) recycle->Show(*item);
  else engine::LogError("ItemInfoUI: no recycle screen is registered");
}

void ItemInfoUI::ShowWarningText(const std::string& text) { ItemViews::ShowWarning(*this, _flyTextTemplate, text); }

}  // namespace varnok
