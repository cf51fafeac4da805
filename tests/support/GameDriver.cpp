/*
 * Boots the game headless and plays it frame by frame on a fake clock and calendar. The
 * constructor settles the data directory, boots, then edits the loaded save through the
 * process-wide Facade before any frame runs. Stepping afterwards moves the calendar and the game
 * together.
 */
#include "tests/support/GameDriver.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/battle/flow/AssetsManager.h"
#include "game/battle/flow/BattleScreens.h"
#include "game/core/Facade.h"
#include "game/core/GameState.h"
#include "game/core/GameStateManager.h"
#include "game/core/PlayerHolder.h"
#include "game/ui/lobby/LobbyUI.h"
#include "game/ui/lobby/TabHolder.h"
#include "game/ui/lobby/TabItem.h"

namespace varnok::test {

void ResetGameGlobals() {
  engine::Time::SetTimeScale(1);
  BattleScreens::Install(nullptr);
  GameStateManager::Unload();
  PlayerHolder::Reset();
  AssetsManager::Reset();
}

GameDriver::GameDriver(DriverOptions options)
    : clock_(std::make_shared<engine::FakeClock>()), calendar_(std::make_shared<engine::FakeCalendar>()) {
  // A directory made here belongs to the driver and goes away with it; one passed in is left in
  // place, so a second driver can boot from it.
  if (options.dataDir.empty()) {
    ownDir_ = std::make_unique<TempDir>("varnok-game");
    dataDir_ = ownDir_->path();
  } else {
    dataDir_ = options.dataDir;
  }
  GameOptions go;
  go.assetsDir = options.assetsDir;
  go.dataDir = dataDir_;
  go.seed = options.seed;
  go.seedGiven = true;
  go.mainScene = options.mainScene;
  go.clock = clock_;
  go.calendar = calendar_;
  game_ = std::make_unique<GameApp>();
  booted_ = game_->Boot(go);
  // A failed boot records a test failure but the constructor still returns normally, so callers
  // check booted(). The save edits below are skipped.
  if (!booted_) {
    ADD_FAILURE() << "The game did not boot:\n" << game_->errorReport();
    return;
  }
  // Before the first frame, the first one the tutorial could start a step in.
  if (!options.tutorial) Facade::State().TutorialState.IsDone = true;
  std::vector<int64_t>& paid = Facade::State().PurchasesState.Subscribe_rewardDate;
  if (options.dailyRewardPaid && paid.empty()) paid.push_back(engine::Calendar::DayStart(calendar_->LocalTicks()));
}

// The game goes first, while the clocks and the temporary directory it was given still exist.
GameDriver::~GameDriver() { game_.reset(); }

void GameDriver::Step(float dt, int frames) {
  for (int i = 0; i < frames; ++i) {
    // The calendar moves before the game, so code run in this frame reads the date the frame ends
    // on.
    calendar_->AdvanceSeconds(dt);
    game_->Step(dt);
  }
}

void GameDriver::StepSeconds(float seconds, float dt) {
  // The small slack keeps float rounding from adding an extra frame when the summed steps land a
  // hair short of the target. The loop needs a dt above zero to end.
  const double end = engine().time().unscaledTime + seconds - 1e-6;
  while (engine().time().unscaledTime < end) Step(dt);
}

void GameDriver::SetTimeScale(float scale) { engine::Time::SetTimeScale(scale); }

void GameDriver::SeeOpenTabReveals() {
  // Before the first frame the holder has not numbered its tabs yet; it numbers them "Tab0",
  // "Tab1", ... in the order they stand.
  const LobbyUI* lobby = Facade::UILobby();
  const Lobby::TabHolder* tabs = lobby != nullptr ? lobby->TabHolder() : nullptr;
  if (tabs == nullptr) return;
  const std::vector<Lobby::TabItem*> items = tabs->gameObject()->GetComponentsInChildren<Lobby::TabItem>(true);
  // Locked tabs use up an index too: with the first and third open, the states marked are "Tab0"
  // and "Tab2".
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i]->IsLockOpen())
      Facade::State().UITabItemsState.GetOrCreateState("Tab" + std::to_string(i)).IsOpenUIShowed = true;
}

engine::GameObject* GameDriver::Find(const std::string& path) const {
  // The main scene's root is an instance, so "Main/..." also finds "Main(Clone)/...".
  if (engine::GameObject* found = game_->engine().scene().Find(path)) return found;
  // "Main/Canvas" splits into "Main" and "/Canvas" and is retried as "Main(Clone)/Canvas"; a bare
  // "Main" has an empty rest and becomes "Main(Clone)".
  const size_t slash = path.find('/');
  const std::string root = path.substr(0, slash);
  const std::string rest = slash == std::string::npos ? "" : path.substr(slash);
  return game_->engine().scene().Find(root + "(Clone)" + rest);
}

}  // namespace varnok::test
