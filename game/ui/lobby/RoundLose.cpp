/*
 * Pays the wallet first and presents the result afterwards: `Show` credits the Meta, fills the
 * labels and starts a routine that offers the advert once the progress bar has finished. The
 * advert's callback works on the session remembered in `paid_`, so it depends on an earlier `Show`
 * with a session. Flags reset on opening guard the advert and the way out against repeated
 * presses, and both exit buttons share one path to the lobby.
 */
#include "game/ui/lobby/RoundLose.h"

#include <algorithm>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/text/NumberFormat.h"
#include "engine/ui/text/Text.h"
#include "game/battle/BattleSession.h"
#include "game/battle/flow/GameManager.h"
#include "game/core/CurrencyHolder.h"
#include "game/core/Facade.h"
#include "game/core/GameConstants.h"
#include "game/core/GameState.h"
#include "game/core/HelperRoutines.h"
#include "game/core/PlayerHolder.h"
#include "game/core/Saturate.h"
#include "game/services/AdsController.h"
#include "game/ui/battle/LevelProgressBarUI.h"
#include "game/ui/lobby/BattleLoot.h"
#include "game/ui/lobby/LobbyUI.h"
#include "game/ui/shell/UIMain.h"

namespace varnok {

namespace {

const std::string kMeta(GameConstants::CurrencyMeta);

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.get()) t->SetText(text);
}

}  // namespace

void RoundLose::Prepare() {
  if (engine::Button* button = adsButton.get()) Track(button->onClick.AddListener([this] { OnButton_Ads(); }));
  if (engine::Button* button = battleButton.get()) Track(button->onClick.AddListener([this] { OnButton_Battle(); }));
  if (engine::Button* button = upgradesButton.get())
    Track(button->onClick.AddListener([this] { OnButton_Upgrades(); }));
}

// The flag and the button change together, because `Update` and `OnButton_Ads` test the flag
// rather than the button's state.
void RoundLose::SetAdsShown(bool shown) {
  adsOffered_ = shown;
  if (engine::Button* button = adsButton.get()) button->gameObject()->SetActive(shown);
}

void RoundLose::ClearBadge() {
  if (engine::CanvasGroup* badge = adsX2Img.get()) {
    badge->alpha = 0;
    badge->transform()->SetLocalScale(engine::Vector3::zero());
  }
}

void RoundLose::Show() {
  UIComponent::Show();
  leaving_ = false;
  adsWatched_ = false;
  GameManager* gm = GameManager::Instance();
  BattleSession* session = gm != nullptr ? gm->Session.get() : nullptr;
  const BattleSessionState* state = session ? &session->State() : nullptr;
  const double meta = BattleLoot::Meta();
  // `paid_` remembers the session without keeping it alive. Reopening the popup for the same
  // session skips the payment; a different session, or an expired `paid_`, which locks to null,
  // leads to a new one.
  if (session != nullptr && paid_.lock() != gm->Session) {
    paid_ = gm->Session;
    PlayerHolder::Instance().CurrencyHolder().Add(kMeta, meta);
  }

  SetLabel(killedText, std::to_string(state ? state->KilledEnemy : 0));
  PlayerState& player = Facade::State().PlayerState;
  const float timer = state ? state->Timer : 0;
  // Must be compared before the record is raised below. With a record of 90 and a time of 100 the
  // mark shows and the record label reads the new 100; a time equal to the record shows no mark.
  if (engine::GameObject* mark = timeRecordGO.get()) mark->SetActive(timer > player.TimerRecord);
  SetLabel(timeText, engine::AsTime(timer, kTimeFormat));
  player.TimerRecord = std::max(player.TimerRecord, timer);
  SetLabel(timeRecordText, engine::AsTime(player.TimerRecord, kTimeFormat));

  BattleLoot::ShowRow(lootGO, lootText, meta);
  SetLabel(_waveText, std::to_string(state ? state->WinWaves : 0));

  // Ends routines left from an earlier opening, which would otherwise drive the same widgets as
  // the new one.
  StopAllRoutines();
  StartRoutine(ShowCrt());
}

engine::Routine RoundLose::ShowCrt() {
  // Withdraws the offer until the bar's finish animation is over; without a bar it returns at
  // once.
  SetAdsShown(false);
  if (LevelProgressBarUI* bar = _progressBarUI.get()) {
    bar->SetContent(true);
    co_await bar->UpdateFinishViewCrt(false);
  }
  SetAdsShown(true);
}

void RoundLose::Update() {
  if (!adsOffered_) return;
  // Polled while the offer stands, since a video can become ready, or stop being so, while the
  // popup is open.
  if (engine::Button* button = adsButton.get()) button->interactable = AdsController::IsRewardedVideoReady();
}

// `Show` does not reset the badge, so without this the one from an earlier advert could still be
// visible at the next opening.
void RoundLose::OnDisable() { ClearBadge(); }

void RoundLose::OnButton_Ads() {
  if (!adsOffered_ || adsWatched_) return;
  // The advert reports the battle's Meta in whole units, as the win popup's does.
  const int meta = SaturateToInt(BattleLoot::Meta());
  const engine::Ref<RoundLose> self(this);
  // Weak, so a running advert does not keep the battle alive. If the popup or the session is gone
  // when the callback runs, nothing is added.
  const std::weak_ptr<BattleSession> session = paid_;
  AdsController::ActivateWithRewardedVideo(
      [self, session] {
        RoundLose* popup = self.get();
        const std::shared_ptr<BattleSession> battle = session.lock();
        if (popup == nullptr || battle == nullptr || popup->adsWatched_) return;
        popup->adsWatched_ = true;
        popup->SetAdsShown(false);
        const double half = battle->CurrencyHolder().GetValue(kMeta) * 0.5;
        PlayerHolder::Instance().CurrencyHolder().Add(kMeta, half);
        // The half is already in the wallet; only the animation needs an active popup.
        if (popup->gameObject()->activeInHierarchy())
          popup->StartRoutine(popup->AdsRewardCrt(SaturateToInt(battle->CurrencyHolder().GetValue(kMeta))));
      },
      "endRound", "lose", "", meta, false);
}

engine::Routine RoundLose::AdsRewardCrt(int meta) {
  // Real time, so the badge still appears when the game's time scale is 0.
  co_await engine::WaitForSecondsRealtime(kBadgeDelay);
  const engine::Ref<engine::CanvasGroup> badge = adsX2Img;
  co_await Helper::CrtRT(kBadgeTime, [this, badge](float t) {
    if (engine::CanvasGroup* group = badge.get()) {
      // With the default linear curves both values equal `t`: at 0.5 the badge is half opaque and
      // half its size.
      group->alpha = adsX2ImgAlpha.Evaluate(t);
      const float s = adsX2ImgScale.Evaluate(t);
      group->transform()->SetLocalScale({s, s, s});
    }
  });
  // The label counts in whole units: 7 goes to 7 + 3 = 10, although the wallet received 3.5.
  co_await BattleLoot::CountCrt(lootText, meta, meta + meta / 2, kAdsCountTime);
}

bool RoundLose::BackToLobby() {
  // The first press wins. A second one gets false, so `ToLobby` is not called again and
  // `OnButton_Upgrades` does not turn the page.
  if (leaving_) return false;
  leaving_ = true;
  Hide();
  if (GameManager* gm = GameManager::Instance()) gm->ToLobby();
  StopAllRoutines();
  return true;
}

void RoundLose::OnButton_Upgrades() {
  if (!BackToLobby()) return;
  UIMain* root = UIMain::main();
  if (LobbyUI* lobby = root ? root->Get<LobbyUI>() : nullptr) lobby->ShowUpgradesPage();
}

}  // namespace varnok
