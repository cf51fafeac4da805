/*
 * Takes a batch of chests from draw to popup for the derived panels, which supply MakePlan and may
 * hook StoreCounters and AfterBatch. OpenChest, CreateRewards and the extra buttons all go through
 * Open; OpenChest and the buttons then hand its records to Present. Present advances reveal_, and
 * BindExtraButton stores the current number in its listener, which is how a button recognises that
 * its reveal has passed.
 */
#include "game/shop/chests/Shop_Chest.h"

#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "game/core/CurrencyHolder.h"
#include "game/core/RewardData.h"
#include "game/core/SaveManager.h"
#include "game/shop/ShopServices.h"
#include "game/shop/chests/Shop_Chest_InfoPanel.h"
#include "game/shop/rewards/RewardRecord.h"
#include "game/shop/rewards/RewardUI.h"

namespace varnok {

void Shop_Chest::Start() {
  if (engine::Button* button = buttonInfo.get()) Track(button->onClick.AddListener([this] { OnButton_Info(); }));
}

void Shop_Chest::OnButton_Info() {
  if (Shop_Chest_InfoPanel* panel = infoPanel.get()) panel->Show();
}

std::optional<std::vector<TRewardData>> Shop_Chest::Open(int count, const CurrencyItemsData& price,
                                                         const std::function<void()>& beforeGrant) {
  if (count <= 0) return std::nullopt;
  std::optional<Plan> plan = MakePlan(count);
  if (!plan) return std::nullopt;
  if (!price.IsEmpty() && !ShopServices::Wallet().TrySpend(price)) return std::nullopt;
  // Runs only once payment is through and ahead of SaveNow, so whatever it changes in the saved
  // state is written together with the grant.
  if (beforeGrant) beforeGrant();
  StoreCounters(plan->counters);
  std::vector<TRewardData> records = ChestDrop::Create(plan->items);
  for (const TRewardData& currency : plan->currencies) {
    ApplyReward(currency);
    records.push_back(currency);
  }
  AfterBatch();
  SaveManager::SaveNow();
  // New items belong on the items page at once.
  if (!plan->items.empty()) ShopServices::RefreshLobby();
  return records;
}

std::vector<TRewardData> Shop_Chest::CreateRewards(int count, const CurrencyItemsData& price) {
  return Open(count, price).value_or(std::vector<TRewardData>{});
}

bool Shop_Chest::OpenChest(int count, const CurrencyItemsData& price) {
  const std::optional<std::vector<TRewardData>> records = Open(count, price);
  if (!records) return false;
  Present(*records, nullptr);
  return true;
}

void Shop_Chest::Present(const std::vector<TRewardData>& records, RewardUI* openPopup) {
  // Raised before the popup is filled, so extra buttons bound during the fill capture the new
  // number.
  ++reveal_;
  if (openPopup != nullptr) openPopup->ShowRewards(records);
  else ShopServices::ShowRewards(records, {}, this);
}

void Shop_Chest::BindExtraButton(engine::Button& button, RewardUI& ui, int count, CurrencyItemsData price) {
  const engine::Ref<Shop_Chest> self(this);
  const engine::Ref<RewardUI> popup(&ui);
  const int reveal = reveal_;
  // The button dies with its popup's next reveal; its listener goes with it.
  (void)button.onClick.AddListener([self, popup, reveal, count, price = std::move(price)] {
    Shop_Chest* chest = self.get();
    RewardUI* open = popup.get();
    // If both buttons hold 3, a successful click moves reveal_ to 4 and the other one stops here.
    // A click whose Open fails leaves 3 in place, so it can be tried again.
    if (chest == nullptr || open == nullptr || chest->reveal_ != reveal) return;
    if (const auto records = chest->Open(count, price)) chest->Present(*records, open);
  });
}

}  // namespace varnok
