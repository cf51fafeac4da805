/*
 * Boots the whole game against temporary folders and checks both whether it starts and what it
 * leaves on disk. Tests that expect a running game go through GameDriver, while those that expect
 * a refusal boot a GameApp directly with a fake clock and calendar, so they can read its failure
 * report. The nested-save test starts twice on one folder, because its point is that the first
 * start's repair leaves nothing for the second to do.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/log/Log.h"
#include "game/core/Facade.h"
#include "game/core/GameState.h"
#include "game/core/SaveManager.h"
#include "tests/support/GameDriver.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Builds a valid JSON array holding nothing but further arrays: Nested(2) gives "[[]]".
std::string Nested(size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// The names in the data folder, for telling what a boot added.
std::vector<std::string> Files(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  // A directory iterator promises no order, so the names are sorted to let two listings be
  // compared with ==.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(GameApp, BootsTheMainSceneFromTheDefaultContentAndSavesOnQuit) {
  varnok::test::TempDir data("varnok-boot");
  {
    // The inner scope ends the driver's life before the folder is inspected, while `data` outlives
    // it.
    varnok::test::GameDriver driver({.dataDir = data.path()});
    ASSERT_TRUE(driver.booted());
    EXPECT_NE(driver.Find("Main"), nullptr);
    driver.Step(1.0f / 60, 10);
    driver.game().Shutdown();
  }
  EXPECT_TRUE(std::filesystem::exists(data.path() / "prefs.json"));
}

TEST(GameApp, InvalidAssetsListEveryErrorAndWriteNothing) {
  varnok::test::TempDir assets("varnok-bad-assets");
  varnok::test::TempDir data("varnok-bad-data");
  std::filesystem::create_directories(assets.path() / "scenes");
  std::ofstream(assets.path() / "scenes" / "main.json") << R"({"$type": "Template", "layer": "Nowhere"})";
  // Two unrelated faults, one in the syntax and one in a layer name, so the report is shown to go
  // on after the first error.
  std::ofstream(assets.path() / "broken.json") << "{";

  varnok::GameApp game;
  varnok::GameOptions options;
  options.assetsDir = assets.path();
  options.dataDir = data.path();
  options.clock = std::make_shared<engine::FakeClock>();
  options.calendar = std::make_shared<engine::FakeCalendar>();
  EXPECT_FALSE(game.Boot(options));
  EXPECT_NE(game.errorReport().find("broken.json"), std::string::npos);
  EXPECT_NE(game.errorReport().find("scenes/main.json: /layer"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_empty(data.path()));
}

// Nested deep enough to overflow the stack of whatever walks it, in the saved game's text or
// anywhere in the preferences file: kept aside, and the start after is a clean one.
TEST(GameApp, ADeeplyNestedSaveIsKeptAsideAndTheNextStartIsClean) {
  const std::string deep = Nested(300'000);
  // In the first case the deep text sits inside a JSON string, so the preferences file itself is
  // shallow and parses normally. In the second the file itself is deep and cannot be taken apart
  // into keys.
  const struct {
    const char* where;
    std::string file;
  } cases[] = {
      {"in the saved game", nlohmann::json({{"game_state_save", R"({"PlayerState": {"OpenHeroes": )" + deep + "}}"}}).dump()},
      {"in the preferences", R"({"_PlayTime_": 3, "x": )" + deep + "}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    varnok::test::TempDir data("varnok-deep");
    std::ofstream(data.path() / "prefs.json") << c.file;
    {
      varnok::test::GameDriver driver({.dataDir = data.path()});
      ASSERT_TRUE(driver.booted());
      EXPECT_EQ(varnok::Facade::State().AdsState.LastRewardedShowTime, 0);
      // A marker that differs from the default 0. Finding it after the second start proves that
      // saving works again once the deep text is out of the way.
      varnok::Facade::State().AdsState.LastRewardedShowTime = 1234;
      driver.Step();
      ASSERT_TRUE(varnok::SaveManager::SaveGameState());
    }
    // The deep text is kept, byte for byte, in a file or under a key of its own.
    std::string kept;
    for (const std::string& name : Files(data.path()))
      if (name.rfind("prefs.json.corrupt-", 0) == 0) kept = name;
    // No file set aside means the preferences were readable and just the saved game was moved to
    // another key. Parsing c.file here stays shallow, because the nesting is still inside a
    // string.
    if (kept.empty()) {
      const nlohmann::json prefs = nlohmann::json::parse(std::ifstream(data.path() / "prefs.json"));
      for (const auto& [key, value] : prefs.items())
        if (key.rfind("game_state_save_corrupt_", 0) == 0) kept = value.get<std::string>();
      EXPECT_EQ(kept, nlohmann::json::parse(c.file)["game_state_save"]) << "kept under its own key";
    } else {
      std::ifstream in(data.path() / kept);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.file);
    }

    const std::vector<std::string> before = Files(data.path());
    // The capture has to exist before the second driver, since boot is the stretch that must log
    // no errors. The unchanged listing shows that nothing more was set aside.
    engine::LogCapture log;
    varnok::test::GameDriver again({.dataDir = data.path()});
    ASSERT_TRUE(again.booted());
    EXPECT_EQ(varnok::Facade::State().AdsState.LastRewardedShowTime, 1234);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(Files(data.path()), before);
  }
}

// Every save of such a session would fail: the game does not start rather than lose it all.
TEST(GameApp, ADataFolderThatCannotBeWrittenStopsTheStart) {
  varnok::test::TempDir scratch("varnok-no-data");
  std::ofstream(scratch.path() / "a-file") << "x";
  // Neither path can serve as a folder: the first is a regular file, and the second would have to
  // be created beneath one.
  std::vector<fs::path> folders = {scratch.path() / "a-file", scratch.path() / "a-file" / "varnok"};
  if (::geteuid() != 0) {  // root writes into any folder
    fs::create_directories(scratch.path() / "locked");
    // The owner may list and enter this folder but not create anything in it.
    fs::permissions(scratch.path() / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    folders.push_back(scratch.path() / "locked");
  }
  for (const fs::path& folder : folders) {
    SCOPED_TRACE(folder.string());
    for (const bool readOnly : {false, true}) {
      varnok::GameApp game;
      varnok::GameOptions options;
      options.assetsDir = VARNOK_ASSETS_DIR;
      options.dataDir = folder;
      options.readOnlyPrefs = readOnly;
      options.clock = std::make_shared<engine::FakeClock>();
      options.calendar = std::make_shared<engine::FakeCalendar>();
      // A tool that only reads needs a folder, or nothing at all, there.
      const bool starts = readOnly && folder != scratch.path() / "a-file";
      EXPECT_EQ(game.Boot(options), starts) << readOnly;
      if (starts) continue;
      EXPECT_EQ(game.bootFailure(), varnok::GameApp::BootFailure::DataDir);
      EXPECT_NE(game.errorReport().find(folder.string()), std::string::npos) << game.errorReport();
    }
  }
  std::ifstream in(scratch.path() / "a-file");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "x");
  // Gives write access back before `scratch` is destroyed, so the folder does not stay locked
  // during cleanup.
  if (::geteuid() != 0) fs::permissions(scratch.path() / "locked", fs::perms::owner_all);
}

}  // namespace
