/*
 * Pays out and displays what the last battle earned, then lets an advert pay it a second time.
 * Show builds _rewards from the session, pays them through GrantRewards, makes the icons and
 * starts RevealCrt, which opens the buttons when the reveal is over. OnButton_Ads hands a callback
 * to the advert service, and that callback pays again and starts AdsRewardCrt. The weak pointers
 * paid_ and doubled_ remember which session each payment was for, so both must be set before or
 * together with the payment they guard.
 */
#include "game/shop/summary/RoundFinish.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "game/battle/BattleSession.h"
#include "game/battle/flow/GameManager.h"
#include "game/core/GameConstants.h"
#include "game/items/ui/ItemViews.h"
#include "game/services/AdsController.h"
#include "game/shop/rewards/LevelRewardPickup_Icon.h"
#include "game/shop/rewards/RewardConfig.h"
#include "game/shop/rewards/RewardRecord.h"

namespace varnok {

namespace {

std::shared_ptr<BattleSession> LastSession() {
  GameManager* gm = GameManager::Instance();
  return gm != nullptr ? gm->Session : nullptr;
}

// Whether any of `icons` has finished its reveal; true when none is left to wait for.
bool AnyDone(const LevelRewardPickup_IconFactory::Icons& icons) {
  // Dead references are skipped, so a wait on this cannot hang once the icons are destroyed. One
  // finished icon is enough: the waiting routines go on at the first, not the last.
  bool anyAlive = false;
  for (const auto& ref : icons) {
    if (const LevelRewardPickup_Icon* icon = ref.get()) {
      if (icon->Animated) return true;
      anyAlive = true;
    }
  }
  return !anyAlive;
}

}  // namespace

void RoundFinish::Prepare() {
  if (engine::Button* button = _closeButton.get()) Track(button->onClick.AddListener([this] { OnButton_Upgrades(); }));
  if (engine::Button* button = adsButton.get()) Track(button->onClick.AddListener([this] { OnButton_Ads(); }));
}

void RoundFinish::Show() {
  GameManager* gm = GameManager::Instance();
  if (gm != nullptr && gm->Level) {
    engine::LogError("RoundFinish: a level is still loaded; the summary opens once the battle is gone");
    return;
  }
  UIComponent::Show();
  // A reveal from an earlier showing may be suspended in the middle of its walk over _icons; it
  // has to end before the list is cleared further down.
  StopAllRoutines();
  const std::shared_ptr<BattleSession> session = LastSession();
  _rewards.clear();
  if (session != nullptr && session->MetaCurrencyCollected() > 0)
    _rewards.push_back({RewardType::Currency, session->MetaCurrencyCollected(), std::string(GameConstants::CurrencyMeta), ""});
  // An expired paid_ locks to null and so differs from a live session. Showing the popup again for
  // the same session rebuilds the icons but skips the payment.
  if (session != nullptr && paid_.lock() != session) {
    paid_ = session;
    GrantRewards();
  }
  adsAllowed_ = false;

  engine::Transform* holder = _holder.get();
  ItemViews::ClearChildren(holder);
  _icons.clear();
  for (const TRewardData& reward : _rewards)
    LevelRewardPickup_IconFactory::CreateRewardIcon(reward, iconTemplate, holder, &_icons, false);
  UpdateAdsButton();
  StartRoutine(RevealCrt());
}

void RoundFinish::GrantRewards() {
  // Pays whatever _rewards holds with no check of its own; the callers compare paid_ and doubled_
  // first.
  for (const TRewardData& reward : _rewards) ApplyReward(reward);
}

void RoundFinish::SetCloseInteractable(bool on) {
  if (engine::Button* button = _closeButton.get()) button->interactable = on;
}

void RoundFinish::Update() { UpdateAdsButton(); }

void RoundFinish::UpdateAdsButton() {
  engine::Button* button = adsButton.get();
  if (button == nullptr) return;
  // Shown while an advert is ready and the battle is not doubled yet, usable once the
  // icons are in.
  const std::shared_ptr<BattleSession> paid = paid_.lock();
  const bool ready = AdsController::IsRewardedVideoReady();
  // A battle that collected nothing makes no icons, so no advert is offered for it.
  const bool offered = paid != nullptr && doubled_.lock() != paid && !_icons.empty();
  button->gameObject()->SetActive(offered && ready);
  button->interactable = offered && ready && adsAllowed_;
}

engine::Routine RoundFinish::RevealCrt() {
  // The shared pointer is held in the routine's frame, which keeps this configuration alive across
  // the waits even if another becomes current.
  const std::shared_ptr<const RewardConfig> config = RewardConfig::Current();
  adsAllowed_ = false;
  SetCloseInteractable(false);
  co_await engine::WaitForSecondsRealtime(config->AnimIconDelay);
  for (const auto& ref : _icons) {
    if (LevelRewardPickup_Icon* icon = ref.get()) icon->StartRoutine(icon->AnimateCrt(config->AnimIconTime, config->AnimIconCurve));
    co_await engine::WaitForSecondsRealtime(config->AnimIconWait);
  }
  // A named predicate: g++ 12 destroys a capturing temporary inside co_await twice.
  const auto anyDone = [this] { return AnyDone(_icons); };
  co_await engine::WaitUntil(anyDone);
  adsAllowed_ = true;
  SetCloseInteractable(true);
}

void RoundFinish::OnButton_Ads() {
  const std::shared_ptr<BattleSession> session = paid_.lock();
  if (!adsAllowed_ || session == nullptr || doubled_.lock() == session) return;
  const engine::Ref<RoundFinish> self(this);
  const std::weak_ptr<BattleSession> paid = paid_;
  const int meta = session->MetaCurrencyCollected();
  AdsController::ActivateWithRewardedVideo(
      [self, paid] {
        RoundFinish* popup = self.get();
        const std::shared_ptr<BattleSession> battle = paid.lock();
        // A late reward for a popup gone elsewhere, or for a battle already doubled, pays nothing.
        if (popup == nullptr || battle == nullptr || popup->paid_.lock() != battle || popup->doubled_.lock() == battle) return;
        // Marked before paying, so a second callback for the same battle stops at the check above.
        popup->doubled_ = battle;
        popup->adsAllowed_ = false;
        popup->UpdateAdsButton();
        popup->GrantRewards();
        // The payment stands even when the popup is hidden; only the animation needs an active
        // object.
        if (popup->gameObject()->activeInHierarchy()) popup->StartRoutine(popup->AdsRewardCrt());
      },
      "endRound", "win", "", meta);
}

engine::Routine RoundFinish::AdsRewardCrt() {
  const std::shared_ptr<const RewardConfig> config = RewardConfig::Current();
  SetCloseInteractable(false);
  // Counts are doubled first and the animation then gets half of the new count: an icon at 30 goes
  // to 60 and is passed 60 / 2 = 30, the amount shown before.
  for (const auto& ref : _icons)
    if (LevelRewardPickup_Icon* icon = ref.get()) icon->SetCount(icon->Count() * 2);
  co_await engine::WaitForSecondsRealtime(config->AnimIconDelay);
  for (const auto& ref : _icons) {
    if (LevelRewardPickup_Icon* icon = ref.get())
      icon->StartRoutine(icon->AnimateCrt(config->AnimIconTime, config->AnimIconCurve, icon->Count() / 2));
    co_await engine::WaitForSeconds(config->AnimIconWait);
  }
  // A named predicate: g++ 12 destroys a capturing temporary inside co_await twice.
  const auto anyDone = [this] { return AnyDone(_icons); };
  co_await engine::WaitUntil(anyDone);
  SetCloseInteractable(true);
}

void RoundFinish::OnButton_Upgrades() {
  Hide();
  if (GameManager* gm = GameManager::Instance()) gm->ToLobby();
  StopAllRoutines();
}

}  // namespace varnok
