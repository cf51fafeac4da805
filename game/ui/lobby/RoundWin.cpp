/*
 * Credits the battle's loot to the wallet when the popup opens, then runs the whole presentation
 * as one routine: progress bar, loot count, advert offer, pause, tap and return to the lobby. The
 * counting is display only, so cutting it short costs the player nothing. The tap handler just
 * sets a flag that the routine waits for, which keeps the exit in one place. The advert's reward
 * is a separate routine that continues the count from the amount already shown.
 */
#include "game/ui/lobby/RoundWin.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Text.h"
#include "game/battle/BattleSession.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/flow/Level.h"
#include "game/core/CurrencyHolder.h"
#include "game/core/GameConstants.h"
#include "game/core/GameState.h"
#include "game/core/PlayerHolder.h"
#include "game/core/Saturate.h"
#include "game/services/AdsController.h"
#include "game/ui/battle/AdsMultiplierImage.h"
#include "game/ui/battle/LevelProgressBarUI.h"
#include "game/ui/lobby/BattleLoot.h"

namespace varnok {

namespace {

const std::string kCore(GameConstants::CurrencyCore);

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.get()) t->SetText(text);
}

}  // namespace

std::string RoundWin::GetLootTextString(int value) { return BattleLoot::Text(value); }

void RoundWin::Prepare() {
  if (engine::Button* button = adsButton.get()) Track(button->onClick.AddListener([this] { OnButton_Ads(); }));
  if (engine::GameObject* tap = tapGO.get())
    if (engine::Button* button = tap->GetComponentInChildren<engine::Button>(true))
      Track(button->onClick.AddListener([this] { OnPressTap(); }));
}

void RoundWin::SetAdsShown(bool shown) {
  adsOffered_ = shown;
  if (engine::Button* button = adsButton.get()) button->gameObject()->SetActive(shown);
}

void RoundWin::Show() {
  UIComponent::Show();
  GameManager* gm = GameManager::Instance();
  BattleSession* session = gm != nullptr ? gm->Session.get() : nullptr;
  const BattleSessionState* state = session ? &session->State() : nullptr;

  SetLabel(killedText, std::to_string(state ? state->KilledEnemy : 0));
  if (const Level* level = gm != nullptr ? gm->Level.get() : nullptr) {
    if (engine::Image* icon = levelIcon.get()) {
      icon->sprite = level->icon;
      icon->gameObject()->SetActive(level->icon != nullptr);
    }
    SetLabel(levelName, level->title);
  }
  const int meta = SaturateToInt(BattleLoot::Meta());
  BattleLoot::ShowRow(_lootGO, _lootText, BattleLoot::Meta());

  // The battle's Core is spent money of the battle; its Meta is the player's to keep.
  if (session != nullptr && paid_.lock() != gm->Session) {
    // Recorded so that reopening the popup for the same session does not pay again; the weak
    // pointer leaves the session's lifetime to others.
    paid_ = gm->Session;
    CurrencyHolder& battle = session->CurrencyHolder();
    // Has to come before the `Add` below, which takes the whole battle holder and would otherwise
    // carry the Core into the wallet. The advert's half is copied from the same holder later, so
    // it has no Core either.
    battle.Remove(kCore, battle.GetValue(kCore));
    PlayerHolder::Instance().CurrencyHolder().Add(battle);
  }
  SetLabel(_waveText, std::to_string(state ? state->WinWaves : 0));

  adsWatched_ = false;
  // A routine from an earlier opening may still be waiting for its tap; left running, it would
  // hide this popup and go to the lobby as well.
  StopAllRoutines();
  StartRoutine(ShowCrt(meta));
}

engine::Routine RoundWin::ShowCrt(int meta) {
  SetAdsShown(false);
  if (AdsMultiplierImage* badge = _adsMultiplierImage.get()) badge->Clear();
  // The prompt stays hidden until the count and the delay are over, so a tap on it cannot skip
  // them.
  if (engine::GameObject* tap = tapGO.get()) tap->SetActive(false);
  LevelProgressBarUI* bar = _progressBarUI.get();
  if (bar != nullptr) bar->SetContent(true);
  // `Show` has already given the row the full amount; this sets it back to 0 while the bar is
  // animating.
  BattleLoot::Show(_lootText, 0);
  if (bar != nullptr) co_await bar->UpdateFinishViewCrt(true);
  co_await BattleLoot::CountCrt(_lootText, 0, meta, kCountTime);
  // Offered only after the count has ended, so that the advert's own count does not write to the
  // same label at the same time.
  SetAdsShown(true);
  co_await engine::WaitForSecondsRealtime(tapDelay3);
  if (engine::GameObject* tap = tapGO.get()) tap->SetActive(true);
  // Still true from the last time the popup was left by a tap; without the reset the wait below
  // would end at once.
  tapPressed = false;
  co_await engine::WaitUntil([this] { return tapPressed; });
  Hide();
  if (GameManager* gm = GameManager::Instance()) gm->ToLobby();
  SetAdsShown(false);
}

void RoundWin::Update() {
  if (!adsOffered_) return;
  // Follows the advert's readiness for as long as the button is offered.
  if (engine::Button* button = adsButton.get()) button->interactable = AdsController::IsRewardedVideoReady();
}

void RoundWin::OnButton_Ads() {
  if (!adsOffered_ || adsWatched_) return;
  const int meta = SaturateToInt(BattleLoot::Meta());
  const engine::Ref<RoundWin> self(this);
  // If the battle's session is released before the video ends, the lock in the callback gives null
  // and no reward is paid.
  const std::weak_ptr<BattleSession> session = paid_;
  AdsController::ActivateWithRewardedVideo(
      [self, session, meta] {
        RoundWin* popup = self.get();
        const std::shared_ptr<BattleSession> battle = session.lock();
        if (popup == nullptr || battle == nullptr || popup->adsWatched_) return;
        // Set before paying, so a repeated callback stops at the check above.
        popup->adsWatched_ = true;
        popup->SetAdsShown(false);
        // Takes half of the battle's holder as a whole, where the lose popup adds Meta alone.
        CurrencyHolder half = battle->CurrencyHolder().Copy(0.5f);
        PlayerHolder::Instance().CurrencyHolder().Add(half);
        // The advert may end after the popup was hidden; the wallet is paid either way and just
        // the animation is left out.
        if (popup->gameObject()->activeInHierarchy()) popup->StartRoutine(popup->AdsRewardCrt(meta));
      },
      "endRound", "win", "", meta, false);
}

engine::Routine RoundWin::AdsRewardCrt(int meta) {
  if (AdsMultiplierImage* badge = _adsMultiplierImage.get()) co_await badge->AnimateCrt();
  // Integer halves: 40 counts up to 60, and 41 to 41 + 20 = 61. Without a badge the count starts
  // immediately.
  co_await BattleLoot::CountCrt(_lootText, meta, meta + meta / 2, kAdsCountTime);
}

}  // namespace varnok
