#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Clock.h"
#include "tests/support/GameDriver.h"
#include "tests/support/TempDir.h"

namespace {

TEST(GameApp, BootsTheMainSceneFromTheDefaultContentAndSavesOnQuit) {
  varnok::test::TempDir data("varnok-boot");
  {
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

}  // namespace
