/*
 * Shows the result of a won wave and lets the player go on once. Show fills in the texts, arms the
 * press with waitingForNextWave_ and starts ShowCrt, which holds the button back until the
 * progress bar and a pause are done. OnStartNextWave uses up the press, updates the level's wave
 * data and hides the popup.
 */
#include "game/ui/lobby/WaveWin.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/text/NumberFormat.h"
#include "engine/ui/text/Text.h"
#include "game/battle/BattleSession.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/flow/Level.h"
#include "game/core/GameState.h"
#include "game/shop/rewards/RewardConfig.h"
#include "game/ui/battle/LevelProgressBarUI.h"
#include "game/ui/lobby/BattleLoot.h"

namespace varnok {

void WaveWin::Prepare() {
  if (engine::Button* button = _nextWaveButton.get())
    Track(button->onClick.AddListener([this] { OnStartNextWave(); }));
}

void WaveWin::SetButtonResponds(bool responds) {
  if (engine::Button* button = _nextWaveButton.get()) button->interactable = responds;
}

void WaveWin::Show() {
  UIComponent::Show();
  const BattleSessionState* state = BattleLoot::State();
  BattleSession* session = BattleLoot::Session();
  // Without a battle state or session the numbers read 0.
  if (engine::Text* wave = _waveText.get())
    wave->SetText(engine::FormatComposite(_waveTextFormat, state ? state->WinWaves : 0));
  BattleLoot::Show(_lootText, session ? session->MetaCurrencyCollected() : 0);
  if (engine::Text* killed = _killedEnemyText.get()) killed->SetText(std::to_string(state ? state->WaveKilledEnemy : 0));
  waitingForNextWave_ = true;
  // A routine left from an earlier showing could turn the button on too soon.
  StopRoutine(showCrt_);
  showCrt_ = StartRoutine(ShowCrt());
}

engine::Routine WaveWin::ShowCrt() {
  SetButtonResponds(false);
  if (LevelProgressBarUI* bar = _levelProgressBarUI.get()) co_await bar->UpdateViewCrt();
  // Counted in real time, so a changed time scale does not stretch the pause.
  co_await engine::WaitForSecondsRealtime(RewardConfig::Current()->AnimIconDelay);
  SetButtonResponds(true);
}

void WaveWin::OnStartNextWave() {
  // Pressed again while the popup closes, it would skip a wave.
  if (!waitingForNextWave_) return;
  waitingForNextWave_ = false;
  SetButtonResponds(false);
  if (GameManager* gm = GameManager::Instance())
    if (Level* level = gm->Level.get()) level->UpdateCurrentWaveData();
  Hide();
  // A ShowCrt still waiting would turn the button back on.
  StopRoutine(showCrt_);
}

}  // namespace varnok
