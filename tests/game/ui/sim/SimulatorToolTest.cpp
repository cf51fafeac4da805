// The balancing simulator as a designer uses it in the game: F9 opens it over the lobby,
// Start replays the configured level on worker threads, the progress line counts the
// battles, and the report comes out once every battle is in.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/text/Text.h"
#include "game/battle/flow/Level.h"
#include "game/ui/sim/SimMain.h"
#include "tests/support/UIDriver.h"

namespace varnok::test {
namespace {

constexpr const char* kStart = "Simulator/SimulatorCanvas/Start";
constexpr const char* kClose = "Simulator/SimulatorCanvas/Close";

class SimulatorToolTest : public ::testing::Test {
 protected:
  SimMain* Open() {
    PressKey(driver, engine::KeyCode::F9);
    engine::GameObject* root = driver.Find("Simulator");
    return root != nullptr ? root->GetComponent<SimMain>() : nullptr;
  }
  // Frames until the run is over; the workers run on real time, so each frame also
  // gives them a moment. Bounded, so a hung run fails instead of blocking.
  bool StepUntilIdle(SimMain& sim) {
    for (int frame = 0; frame < 20000; ++frame) {
      if (!sim.Running()) return true;
      driver.Step(1.0f / 60.0f);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  GameDriver driver;
};

TEST_F(SimulatorToolTest, StartReplaysTheLevelAndReportsOnceEveryBattleIsIn) {
  ASSERT_TRUE(driver.booted());
  SimMain* sim = Open();
  ASSERT_NE(sim, nullptr);
  sim->runsCount = 6;
  sim->threads = 4;
  sim->runSeed = 3;
  engine::LogCapture log;

  ASSERT_TRUE(Press(driver, kStart));
  EXPECT_TRUE(sim->Running());
  EXPECT_FALSE(sim->button->activeSelf());
  // F9 does not take the tool away while its battles run.
  PressKey(driver, engine::KeyCode::F9);
  EXPECT_NE(driver.Find("Simulator"), nullptr);
  ASSERT_TRUE(StepUntilIdle(*sim));
  driver.Step();

  ASSERT_EQ(sim->results.size(), 6u);
  for (int id = 0; id < 6; ++id) EXPECT_EQ(sim->results[size_t(id)].id, id);
  EXPECT_EQ(sim->LastReport().rfind("Time: ", 0), 0u) << sim->LastReport();
  EXPECT_NE(sim->LastReport().find("\nWins: "), std::string::npos);
  EXPECT_TRUE(log.Contains("Wins: ", engine::LogLevel::Info));
  EXPECT_TRUE(sim->button->activeSelf());
  EXPECT_FALSE(sim->text->gameObject()->activeSelf());

  // Closing takes the whole tool away; F9 brings a fresh one and takes it away again.
  ASSERT_TRUE(Press(driver, kClose));
  driver.Step();
  EXPECT_EQ(driver.Find("Simulator"), nullptr);
  ASSERT_NE(Open(), nullptr);
  PressKey(driver, engine::KeyCode::F9);
  driver.Step();
  EXPECT_EQ(driver.Find("Simulator"), nullptr);
}

TEST_F(SimulatorToolTest, TheSameRunSeedGivesTheSameBattlesWhateverTheThreads) {
  ASSERT_TRUE(driver.booted());
  SimMain* sim = Open();
  ASSERT_NE(sim, nullptr);
  sim->runsCount = 9;
  sim->runSeed = 11;
  std::vector<SimResult> first;
  for (const int threads : {1, -1, 3, 8, 0}) {
    sim->threads = threads;
    sim->RunToEnd();
    ASSERT_EQ(sim->results.size(), 9u);
    if (first.empty()) {
      first = sim->results;
      continue;
    }
    EXPECT_EQ(sim->results, first) << "threads " << threads;
  }
  // Real battles were played: every one ended, with kills and perks taken.
  for (const SimResult& result : first) {
    EXPECT_GT(result.kills, 0);
    EXPECT_FALSE(result.perks.empty());
  }
}

TEST_F(SimulatorToolTest, AStartThatCannotBePreparedIsLoggedAndPlaysNothing) {
  ASSERT_TRUE(driver.booted());
  SimMain* sim = Open();
  ASSERT_NE(sim, nullptr);
  sim->charIndex = 99;
  engine::LogCapture log;
  ASSERT_TRUE(Press(driver, kStart));
  EXPECT_FALSE(sim->Running());
  EXPECT_TRUE(log.Contains("no hero at index 99", engine::LogLevel::Error));
  EXPECT_TRUE(sim->results.empty());
  EXPECT_FALSE(sim->button->activeSelf());
  EXPECT_TRUE(sim->closeButton->activeSelf());

  // A perk listed twice would be replayed twice as often: refused before any thread runs.
  sim->charIndex = 0;
  sim->prefferedPerks.clear();
  sim->level->_perks.push_back(sim->level->_perks.front());
  EXPECT_THROW(sim->Prepare(), std::runtime_error);
}

}  // namespace
}  // namespace varnok::test
