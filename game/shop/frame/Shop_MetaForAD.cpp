/*
 * Hands out the panel's table entry along two paths that share the saved ShopState. The free claim
 * opens the reward popup and grants in its callback, while the advert claim grants in the advert's
 * callback and opens the popup afterwards. Time passes between click and grant, so both callbacks
 * check that the panel still exists and that the claim is still due. CheckTimer redraws everything
 * from the saved state each second and after each grant, and also puts the claim stage back to 0
 * when a new free claim is due.
 */
#include "game/shop/frame/Shop_MetaForAD.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/text/NumberFormat.h"
#include "engine/ui/text/Text.h"
#include "game/core/CurrencyConfig.h"
#include "game/core/CurrencyHolder.h"
#include "game/core/Facade.h"
#include "game/core/GameConstants.h"
#include "game/core/SaveManager.h"
#include "game/services/AdsController.h"
#include "game/shop/ShopRoutines.h"
#include "game/shop/ShopServices.h"
#include "game/shop/TimeManager.h"
#include "game/shop/config/ShopConfig.h"
#include "game/shop/frame/ShopUI.h"

namespace varnok {

namespace {

const std::string kMeta(GameConstants::CurrencyMeta);
constexpr int kPanelButton = 0;  // the crystals panel's entry of the table

void SetShown(engine::GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

}  // namespace

void Shop_MetaForAD::Start() {
  if (engine::Button* button = buttonAD.get()) Track(button->onClick.AddListener([this] { OnClickAD(); }));
  if (engine::Button* button = buttonFree.get()) Track(button->onClick.AddListener([this] { OnClickFree(); }));
  StartRoutine(ShopRoutines::EverySecond([this] { CheckTimer(); }));
  CheckTimer();
}

int Shop_MetaForAD::MetaValue() const {
  // The amount follows the saved claim stage, so it changes as soon as that stage does. A missing
  // config or entry gives 0.
  const ShopConfig* config = ShopUI::Config();
  const ButtonData* entry =
      config ? config->Button(ShopUI::ShopStage(), Facade::State().ShopState.MetaForHardStage, kPanelButton) : nullptr;
  return entry ? entry->MetaValue : 0;
}

bool Shop_MetaForAD::IsADReady() const {
  return AdvertCooldown::IsReady(Facade::State().ShopState.LastMetaForAD, timerAD, TimeManager::LocalTicks());
}

bool Shop_MetaForAD::IsFreeClaimOffered() const {
  const auto& days = Facade::State().ShopState.MetaForHardResetDays;
  // Only the latest claimed day counts, whatever the order of the list. With days 100 and 102
  // claimed, days 101 and 102 are refused and day 103 is offered.
  return days.empty() || TimeManager::Today() > *std::max_element(days.begin(), days.end());
}

void Shop_MetaForAD::CheckTimer() {
  ShopState& shop = Facade::State().ShopState;
  // The saved time is adjusted first because both the ready test and the timer text below read it.
  AdvertCooldown::Clamp(shop.LastMetaForAD, TimeManager::LocalTicks());
  const bool free = IsFreeClaimOffered();
  // This has to precede the amount text: MetaValue reads the stage, and yesterday's would show the
  // amount for after the claim.
  if (free) shop.MetaForHardStage = 0;
  if (engine::Text* text = crystallGain.get()) {
    const CurrencyItemConfig* meta = CurrencyConfig::Find(kMeta);
    text->SetText(engine::FormatComposite("<sprite index={0}>{1}", meta ? meta->spriteIndex : 0, MetaValue()));
  }
  const bool ready = !free && IsADReady();
  SetShown(freeGO.get(), ready);
  if (engine::Text* text = timerText.get()) {
    text->gameObject()->SetActive(!free && !ready);
    text->SetText(AdvertCooldown::FreeInText(shop.LastMetaForAD, timerAD, TimeManager::LocalTicks()));
  }
  if (engine::Button* button = buttonFree.get()) SetShown(button->gameObject(), free);
  if (engine::Button* button = buttonAD.get()) {
    SetShown(button->gameObject(), !free);
    // The button stays visible but cannot be pressed while the cool-down runs or no video is
    // ready. The red dot below ignores the video and follows the cool-down alone.
    button->interactable = ready && AdsController::IsRewardedVideoReady();
  }
  SetNotificationVisible(free || ready);
}

void Shop_MetaForAD::OnClickFree() {
  CheckTimer();  // a new day may have begun since the last refresh: its amount is stage 0's
  if (!IsFreeClaimOffered()) return;
  const engine::Ref<Shop_MetaForAD> self(this);
  ShopServices::ShowRewards({{RewardType::Currency, MetaValue(), kMeta, ""}}, [self] {
    if (Shop_MetaForAD* panel = self.get()) panel->ClaimFree();
  });
}

void Shop_MetaForAD::ClaimFree() {
  // A popup left open past midnight, or opened twice, still claims one day once.
  if (!IsFreeClaimOffered()) return;
  ShopState& shop = Facade::State().ShopState;
  // The grant comes before the stage is raised, since MetaValue would otherwise pay the amount of
  // the next claim stage.
  ShopServices::Wallet().Add(kMeta, MetaValue());
  shop.MetaForHardResetDays.push_back(TimeManager::Today());
  shop.MetaForHardStage += 1;
  CheckTimer();
  SaveManager::SaveNow();
}

void Shop_MetaForAD::OnClickAD() {
  if (IsFreeClaimOffered() || !IsADReady()) return;
  const engine::Ref<Shop_MetaForAD> self(this);
  AdsController::ActivateWithRewardedVideo(
      [self] {
        Shop_MetaForAD* panel = self.get();
        if (panel == nullptr || !panel->IsADReady()) return;
        // Read once, so that the popup shows what the wallet received even if CheckTimer moves the
        // stage in between.
        const int amount = panel->MetaValue();
        ShopServices::Wallet().Add(kMeta, amount);
        Facade::State().ShopState.LastMetaForAD = TimeManager::LocalTicks();
        panel->CheckTimer();
        SaveManager::SaveNow();
        ShopServices::ShowRewards({{RewardType::Currency, amount, kMeta, ""}});
      },
      "Shop_MetaForAD");
}

}  // namespace varnok
