#include "game/battle/flow/BattleScreens.h"

#include <set>

#include "engine/log/Log.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/flow/Level.h"

namespace varnok {

namespace {

std::shared_ptr<BattleScreens>& Installed() {
  static std::shared_ptr<BattleScreens> installed;
  return installed;
}

}  // namespace

BattleScreens& BattleScreens::Current() {
  static BattleScreens standIns;
  // Chosen afresh on each call; a reference kept across Install can be left pointing at destroyed
  // screens.
  return Installed() ? *Installed() : standIns;
}

void BattleScreens::Install(std::shared_ptr<BattleScreens> screens) { Installed() = std::move(screens); }

void BattleScreens::NotBuilt(std::string_view screen) {
  // The transparent std::less<> lets contains take a string_view without building a string.
  static std::set<std::string, std::less<>> reported;
  if (reported.contains(screen)) return;
  reported.emplace(screen);
  engine::LogError("screen {} not built", screen);
}

void BattleScreens::ShowBattleScreen(bool trial) { NotBuilt(trial ? "IngameTrial" : "Ingame"); }
void BattleScreens::HideBattleScreens() {}
void BattleScreens::ShowLobby() { NotBuilt("LobbyUI"); }
void BattleScreens::TryShowActiveOffer() {}
void BattleScreens::ShowPerkChoice(const std::vector<std::shared_ptr<APerk>>&) { NotBuilt("PerkChangeUI"); }
void BattleScreens::ShowPause() { NotBuilt("PauseUI"); }
void BattleScreens::ShowRoundWin() { NotBuilt("RoundWin"); }
void BattleScreens::ShowRoundLose() { NotBuilt("RoundLose"); }

void BattleScreens::ShowWaveWin() {
  NotBuilt("WaveWin");
  // Runs on each call, though the log line appears once; without a game manager or a level nothing
  // moves on.
  if (GameManager* gm = GameManager::Instance())
    if (Level* level = gm->Level.get()) level->UpdateCurrentWaveData();
}

engine::Routine BattleScreens::StartWaveBanner() {
  NotBuilt("IngamePanels");
  // The co_return makes this a coroutine, so the caller gets a routine that ends without waiting.
  co_return;
}

engine::Routine BattleScreens::EndWaveBanner() {
  NotBuilt("IngamePanels");
  co_return;
}

void BattleScreens::RebuildProgressBar() { NotBuilt("LevelProgressBarUI"); }
void BattleScreens::ShowBoss(Unit&) {}
void BattleScreens::ClearBoss() {}

}  // namespace varnok
