/*
 * Fires application events or lets stepped time pass, then reads back the stored game state to see
 * whether auto-save wrote it. The level number is the marker: a test changes it in the live state,
 * and the stored copy shows whether that change was saved. The fixture-based tests cover the wait
 * between unforced saves, the periodic save and a controller placed in a scene. The last test
 * boots the whole game on an edited copy of its assets and looks at the data folder instead.
 */
#include <gtest/gtest.h>

#include <functional>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/EngineTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Time.h"
#include "engine/templates/Template.h"
#include "game/core/AutoSaveController.h"
#include "game/core/CoreStateTypes.h"
#include "game/core/Facade.h"
#include "tests/game/core/SaveFixture.h"
#include "tests/support/GameDriver.h"

namespace varnok {
namespace {

class AutoSave : public test::SaveFixture {
 protected:
  // Real seconds in steps short enough that no frame is clamped.
  void Seconds(float seconds) { Step(0.25f, static_cast<int>(seconds * 4)); }

  // The level stored in memory by the latest write; -1 when nothing was written.
  int StoredLevel() {
    if (!prefs->HasKey(kKey)) return -1;
    return ParseGameState(prefs->GetString(kKey))->LevelsState.Level;
  }
};

TEST_F(AutoSave, UnforcedSavesWaitTenSecondsAfterTheLastSave) {
  const struct {
    const char* name;
    std::function<void()> fire;
  } triggers[] = {
      {"quit", [&] { scene().BroadcastQuit(); }},
      {"focus lost", [&] { eng->SetFocus(false); }},
      // Paused and back, so the next round's pause reaches the game again.
      {"paused", [&] {
         eng->SetPause(true);
         eng->SetPause(false);
       }},
      {"scene loaded", [] { AutoSaveController::OnSceneLoaded(); }},
  };
  // Each gap is a whole number of quarter-second steps, which floats hold exactly: 9.75 s is 39
  // steps and still too early, while 10 s is 40 steps and already enough, so the limit is
  // inclusive.
  const struct {
    float sinceSave;
    bool writes;
  } gaps[] = {{5, false}, {9.75f, false}, {10, true}, {30, true}};

  for (const auto& trigger : triggers) {
    for (const auto& gap : gaps) {
      // A direct save restarts the wait and makes the stored level equal the live one, so rounds
      // don't affect each other.
      ASSERT_TRUE(SaveManager::SaveGameState());
      // `before` keeps the stored level while the live one moves ahead. With 4 stored, the live
      // level becomes 5, and reading back 5 means the trigger wrote, 4 that it did not.
      const int before = Facade::State().LevelsState.Level++;
      Seconds(gap.sinceSave);
      trigger.fire();
      EXPECT_EQ(StoredLevel(), gap.writes ? before + 1 : before) << trigger.name << " after " << gap.sinceSave << " s";
    }
  }
}

TEST_F(AutoSave, RegainingFocusOrResumingWritesNothing) {
  Facade::State().LevelsState.Level = 1;
  // Twenty seconds is past the ten-second wait, so a missing write is due to the event and not to
  // the wait.
  Seconds(20);
  eng->SetFocus(true);
  eng->SetPause(false);
  EXPECT_EQ(StoredLevel(), -1);
}

TEST_F(AutoSave, ThePeriodicSaveCountsRealTimeWhileTheBattleIsPaused) {
  Facade::State().LevelsState.Level = 1;
  // With game time stopped, a counter fed by scaled time would stay at zero and the saves below
  // would not come.
  engine::Time::SetTimeScale(0);

  Seconds(299);
  EXPECT_EQ(StoredLevel(), -1);
  Seconds(2);
  EXPECT_EQ(StoredLevel(), 1);

  // The second period runs from the first write at about 300 s, so the next is due near 600: 598 s
  // still shows level 1, 602 s shows 2.
  Facade::State().LevelsState.Level = 2;
  Seconds(297);
  EXPECT_EQ(StoredLevel(), 1);
  Seconds(4);
  EXPECT_EQ(StoredLevel(), 2);
  // The periodic save must reach the file too, not just the preferences in memory.
  EXPECT_EQ(OnDisk()->LevelsState.Level, 2);
}

TEST_F(AutoSave, ASceneCanCarryTheControllerWithItsOwnPeriod) {
  engine::RegisterEngineTypes();
  RegisterCoreStateTypes();
  const auto scene = [](const char* period) {
    return std::pair<std::string, std::string>(
        "scenes/main",
        fmt::format(R"({{"$type": "Template", "name": "Main",
                        "components": [{{"$type": "AutoSaveController", "autoSavePeriod": {}}}]}})",
                    period));
  };
  // A period of zero has to be reported by template validation; the result of the load itself
  // isn't checked here.
  engine::AssetDatabase rejected;
  rejected.LoadFromMemory({scene("0")});
  EXPECT_FALSE(engine::ValidateTemplates(rejected).empty());

  engine::AssetDatabase db;
  ASSERT_TRUE(db.LoadFromMemory({scene("42")})) << db.ErrorReport();
  engine::SetTemplateDatabase(&db);
  ASSERT_NE(engine::Instantiate("scenes/main"), nullptr);
  // The global pointer refers to the local `db`, so it must be cleared before `db` is destroyed.
  engine::SetTemplateDatabase(nullptr);

  // The scene's controller is the one; loading the state adds no other.
  Facade::State().LevelsState.Level = 1;
  // `this->` is needed because the local lambda `scene` hides the fixture's method.
  EXPECT_EQ(this->scene().FindObjectsOfType<AutoSaveController>(true).size(), 1u);
  Seconds(43);
  EXPECT_EQ(StoredLevel(), 1);
}

// The game as shipped, but for the settings' period, which the game-flow manager hands to
// the controller only as it starts, after the controller began counting.
TEST(AutoSaveInTheGame, TheFirstPeriodComesFromTheSettings) {
  // Work on a copy, so that changing the settings leaves the real assets untouched.
  test::TempDir assets("varnok-autosave-assets");
  std::filesystem::copy(VARNOK_ASSETS_DIR, assets.path(), std::filesystem::copy_options::recursive);
  const std::filesystem::path settingsFile = assets.path() / "Settings.json";
  nlohmann::ordered_json settings = nlohmann::ordered_json::parse(std::ifstream(settingsFile));
  settings["AutoSavePeriod"] = 40;
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // driver reads it.
  std::ofstream(settingsFile) << settings.dump(2);

  test::DriverOptions options;
  options.assetsDir = assets.path();
  test::GameDriver driver(options);
  ASSERT_TRUE(driver.booted());
  // Each call loads fresh preferences from the data folder, so it sees what was written to disk
  // and not the running game's memory.
  const auto stored = [&] {
    engine::Preferences disk(driver.dataDir());
    disk.Load();
    return disk.HasKey(std::string(SaveManager::GameStateSaveKey));
  };
  // 39 s is just short of the configured 40, and two more seconds pass it.
  driver.StepSeconds(39);
  EXPECT_FALSE(stored());
  driver.StepSeconds(2);
  EXPECT_TRUE(stored());
}

}  // namespace
}  // namespace varnok
