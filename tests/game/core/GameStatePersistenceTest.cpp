#include <gtest/gtest.h>

#include <string>

#include "engine/log/Log.h"
#include "game/core/AutoSaveController.h"
#include "game/core/Facade.h"
#include "tests/game/core/SaveFixture.h"

namespace varnok {
namespace {

using GameStatePersistence = test::SaveFixture;

std::string Document(int version, int sessions) {
  return fmt::format(R"({{"GeneralState": {{"CurrentSaveVersion": {}}}, "PlayerState": {{"SessionsCount": {}}}}})",
                     version, sessions);
}

TEST_F(GameStatePersistence, AFirstLaunchStartsNewAndWritesNothingYet) {
  GameState& state = Facade::State();
  EXPECT_EQ(state, GameState{});
  EXPECT_EQ(&state, &GameStateManager::GameState());
  EXPECT_FALSE(prefs->HasKey(kKey));
  EXPECT_FALSE(std::filesystem::exists(prefs->FilePath()));

  // The first read brings the autosave with it, once.
  Facade::State();
  EXPECT_NE(scene().Find("~AutoSaveController"), nullptr);
  EXPECT_EQ(scene().FindObjectsOfType<AutoSaveController>(true).size(), 1u);
}

TEST_F(GameStatePersistence, AStoredGameLoadsAsSaved) {
  Facade::State().LevelsState.Level = 3;
  Facade::State().PlayerState.CurrenciesState.CurrencyDictionary["Meta"] = 250;
  ASSERT_TRUE(SaveManager::SaveGameState());

  Relaunch();
  EXPECT_EQ(Facade::State().LevelsState.Level, 3);
  EXPECT_EQ(*Facade::State().PlayerState.CurrenciesState.CurrencyDictionary.Find("Meta"), 250);
}

TEST_F(GameStatePersistence, OldLayoutsAreReplacedByANewGameStoredAtOnce) {
  for (int version : {1, 0, -4}) {
    StoreDocument(Document(version, 9));
    Relaunch();
    EXPECT_EQ(Facade::State(), GameState{}) << version;
    std::unique_ptr<GameState> disk = OnDisk();
    ASSERT_NE(disk, nullptr) << version;
    EXPECT_EQ(*disk, GameState{}) << version;
    EXPECT_EQ(disk->GeneralState.CurrentSaveVersion, 2);
  }
}

TEST_F(GameStatePersistence, ANewerLayoutIsUsedAsReadAndTheGapIsLogged) {
  StoreDocument(Document(3, 9));
  Relaunch();
  engine::LogCapture log;

  const GameState& state = Facade::State();
  EXPECT_EQ(state.GeneralState.CurrentSaveVersion, 3);
  EXPECT_EQ(state.PlayerState.SessionsCount, 9);
  EXPECT_TRUE(log.Contains("Need realize Updater to new version", engine::LogLevel::Error));
  EXPECT_EQ(OnDiskString(kKey), Document(3, 9));
}

TEST_F(GameStatePersistence, ACrashBetweenWriteAndRenameLeavesThePreviousSave) {
  Facade::State().LevelsState.Level = 3;
  ASSERT_TRUE(SaveManager::SaveGameState());

  // The next save gets as far as its temp file, then the process dies.
  Facade::State().LevelsState.Level = 4;
  prefs->SetString(kKey, SerializeGameState(Facade::State()));
  ASSERT_TRUE(prefs->WriteTempFile());

  Relaunch();
  EXPECT_EQ(Facade::State().LevelsState.Level, 3);
}

TEST_F(GameStatePersistence, AnUnreadableDocumentIsKeptAsideAndNeverOverwritten) {
  const std::string broken = R"({"GeneralState": {"CurrentSaveVersion": 2}, "PlayerState": {"Sessi)";
  StoreDocument(broken);
  Relaunch();

  engine::LogCapture log;
  GameState& state = Facade::State();
  EXPECT_EQ(state, GameState{});
  EXPECT_TRUE(log.Contains("cannot be read", engine::LogLevel::Error));

  // Moved aside and already on disk before anything else is written.
  const std::string aside = fmt::format("game_state_save_corrupt_{}", calendar->LocalTicks());
  EXPECT_EQ(OnDiskString(aside), broken);
  EXPECT_EQ(OnDiskString(kKey), "<none>");

  state.LevelsState.Level = 2;
  ASSERT_TRUE(AutoSaveController::TrySave(/*force=*/true));
  EXPECT_EQ(OnDiskString(aside), broken);
  EXPECT_EQ(OnDisk()->LevelsState.Level, 2);

  // Another broken document at the same moment gets a key of its own.
  StoreDocument("[]");
  Relaunch();
  EXPECT_EQ(Facade::State(), GameState{});
  EXPECT_EQ(OnDiskString(aside), broken);
  EXPECT_EQ(OnDiskString(aside + "_2"), "[]");
}

// The autosave would otherwise write the defaults over the only copy of what the player had.
TEST_F(GameStatePersistence, ADocumentReadInPartIsKeptAsideOnceAndPlayedOn) {
  const std::string partly = R"({"GeneralState": {"CurrentSaveVersion": 2}, "LevelsState": {"Level": 4},
    "PlayerState": {"SessionsCount": "nine", "OpenHeroes": ["archer", null]}})";
  StoreDocument(partly);
  Relaunch();
  GameState& state = Facade::State();
  EXPECT_EQ(state.LevelsState.Level, 4);
  EXPECT_EQ(state.PlayerState.SessionsCount, 0);
  EXPECT_EQ(state.PlayerState.OpenHeroes, std::vector<std::string>{"archer"});

  // The copy and what could be read reach the disk in one flush, before any save.
  const std::string aside = fmt::format("game_state_save_corrupt_{}", calendar->LocalTicks());
  EXPECT_EQ(OnDiskString(aside), partly);
  ASSERT_NE(OnDisk(), nullptr);
  EXPECT_EQ(*OnDisk(), state);

  // The game dies before its first autosave: the next launch reads a clean document and
  // keeps nothing more.
  Relaunch();
  engine::LogCapture log;
  EXPECT_EQ(Facade::State().LevelsState.Level, 4);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0u);
  EXPECT_EQ(OnDiskString(aside + "_2"), "<none>");
  EXPECT_EQ(OnDiskString(aside), partly);
}

TEST_F(GameStatePersistence, ForcingAStateKeepsReferencesToTheLiveTree) {
  GameState& live = Facade::State();
  GameState replacement;
  replacement.LevelsState.Level = 6;
  GameStateManager::ForceGameState(replacement);

  EXPECT_EQ(&Facade::State(), &live);
  EXPECT_EQ(live.LevelsState.Level, 6);
  EXPECT_EQ(OnDisk()->LevelsState.Level, 6);
}

}  // namespace
}  // namespace varnok
