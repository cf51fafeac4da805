/*
 * Runs batches of small battles through SimDriver and compares the report text built from results
 * with exact strings. The driver tests share a fixture whose config points at a level, which in
 * turn points at the spawn tables, so a test edits any of the three after SetUp and before Run. A
 * battle's id is its slot in the output and the input of its seed, which makes batches comparable
 * whatever the thread count. A battle that throws still fills its slot, as a failed result. The
 * report tests skip the driver and feed hand-made results to the text builders.
 */
#include "game/sim/SimDriver.h"

#include <gtest/gtest.h>

#include "tests/support/SimFixture.h"

#include <algorithm>
#include <stdexcept>

#include "engine/log/Log.h"
#include "game/sim/SimReport.h"

namespace varnok {
namespace {

UnitData Unit(float hp, float dmg, float moveSpeed) { return test::SimUnit(hp, dmg, moveSpeed, 3, 2.5f); }

// Builds only what the win, loss and failure lines read; the other fields keep their defaults, and
// the summary test sets the lowest health and the kills on top.
SimResult Result(int id, bool win, float battleTime, bool failed = false) {
  SimResult result;
  result.id = id;
  result.IsWin = win;
  result.battleTime = battleTime;
  result.failed = failed;
  return result;
}

// A tiny level that ends within a few seconds of battle time at a coarse step; the hero
// is on the edge of winning, so different seeds give different outcomes.
class SimDriverTest : public ::testing::Test {
 protected:
  // The boss comes at 6 s and a step is a tenth of a second, so the cap of 2000 steps leaves 200 s
  // of stepping before a battle is given up as failed.
  void SetUp() override {
    info.SpawnCount.push_back({{0, 100}, 3});
    info.SpawnData.push_back({{0, 100}, {}, Unit(10, 3, 1.5f), 1, 0});
    info.SpawnBossData.push_back({6, {}, Unit(30, 6, 1), true, true});
    level.HeroStartPos = {0, 0, 0};
    level.Spawners = {{6, 0, 0}, {0, 0, 6}};
    level.spawnMults.push_back({{0, 1000}, 1});
    level.levelInfo = &info;

    // Only addresses are handed over here and in the line above: the level and its info have to
    // outlive each Run, which they do as fixture members.
    config.level = &level;
    config.setupTemplate.targetFPS = 10;
    config.setupTemplate.maxSteps = 2000;
    config.setupTemplate.heroStats = {{StatType::MaxHp, 40},
                                      {StatType::BonusDamage, 3},
                                      {StatType::AttackSpeed, 1.5f},
                                      {StatType::Range, 5},
                                      {StatType::CriticalDamageChance, 20},
                                      {StatType::CriticalDamageMultiplier, 2}};
    config.runsCount = 12;
    // The seed depends on the id alone, never on the thread or the order of running: id 0 gets
    // 1000, id 1 gets 8919, id 11 gets 88109.
    config.seedFor = [](int id) { return 1000 + 7919 * id; };
  }

  LevelInfo info;
  SimLevel level;
  SimRunConfig config;
  SimDriver driver;
};

// The run on one thread is the reference; the other counts, zero and negative ones included, must
// reproduce each of its results in the same slot.
TEST_F(SimDriverTest, ThreadCountDoesNotChangeAnyBattle) {
  config.threads = 1;
  const SimRunOutput single = driver.Run(config);
  for (const int threads : {4, 0, -1, -3}) {
    config.threads = threads;
    const SimRunOutput spread = driver.Run(config);
    // An ASSERT, because the loop below indexes the results and must not run past a short vector.
    ASSERT_EQ(spread.results.size(), 12u) << threads;
    for (int id = 0; id < 12; ++id) {
      EXPECT_EQ(spread.results[id].id, id);
      EXPECT_EQ(spread.results[id], single.results[id]) << "battle " << id << ", threads " << threads;
    }
  }
  // The seeds really differ, so a mix-up of battles between threads would show.
  EXPECT_GT(single.results[0].steps, 0);
  EXPECT_NE(single.results[0].randomState, single.results[1].randomState);
  const auto wins = std::count_if(single.results.begin(), single.results.end(),
                                  [](const SimResult& result) { return result.IsWin; });
  // Needs at least one win and one loss among the 12. Changing the hero's or the units' numbers in
  // SetUp can tip all battles one way and fail here, with the driver unchanged.
  EXPECT_GT(wins, 0) << single.report;
  EXPECT_LT(wins, 12) << single.report;
}

TEST_F(SimDriverTest, ProgressReachesTheBattleCountAndTheReportIsLogged) {
  engine::LogCapture capture;
  // Starts below zero so that a callback that was never called can't be mistaken for one that
  // reported 0 done.
  int lastDone = -1;
  int polls = 0;
  config.onProgress = [&](int done, int total) {
    EXPECT_EQ(total, 12);
    // Equal counts are allowed, since two polls may fall between the ends of two battles; only
    // going backwards is wrong.
    EXPECT_GE(done, lastDone);
    lastDone = done;
    ++polls;
  };
  const SimRunOutput output = driver.Run(config);
  EXPECT_EQ(lastDone, 12);
  EXPECT_GE(polls, 1);
  EXPECT_EQ(driver.Completed(), 12);
  // The log must hold the whole report as one piece of text, so the capture has to exist before
  // Run.
  EXPECT_TRUE(capture.Contains(output.report, engine::LogLevel::Info));
  EXPECT_EQ(output.report.find("Failed:"), std::string::npos);
}

TEST_F(SimDriverTest, AThrowingBattleIsCountedAsFailedAndTheWaitEnds) {
  engine::LogCapture capture;
  config.threads = 4;
  // Stands in for the normal way of running a battle: id 5 throws before a battle is built, while
  // the other ids play theirs with the seed they are given.
  config.runBattle = [](const SimLevel& lvl, const SimSetup& setup, int id, int seed) {
    if (id == 5) throw std::runtime_error("broken perk");
    SimBattle battle(lvl, setup, id, seed);
    return battle.Start();
  };
  const SimRunOutput output = driver.Run(config);
  ASSERT_EQ(output.results.size(), 12u);
  // The failed battle keeps slot 5 and is no win; the exception's own text goes to the error log,
  // not to the report.
  EXPECT_TRUE(output.results[5].failed);
  EXPECT_FALSE(output.results[5].IsWin);
  EXPECT_NE(output.report.find("Failed: 1 (ids 5)\n"), std::string::npos) << output.report;
  EXPECT_TRUE(capture.Contains("broken perk", engine::LogLevel::Error));
}

TEST_F(SimDriverTest, ALevelThatCannotStartFailsEveryBattle) {
  // Works after SetUp because the config reaches this same info through the level's pointer.
  info.SpawnBossData.clear();  // the battle constructor refuses it on the worker
  config.runsCount = 3;
  const SimRunOutput output = driver.Run(config);
  ASSERT_EQ(output.results.size(), 3u);
  for (const SimResult& result : output.results) EXPECT_TRUE(result.failed);
  EXPECT_NE(output.report.find("Failed: 3 (ids 0, 1, 2)\n"), std::string::npos) << output.report;
}

// The key is the remainder of the id by the thread count: 16 by 8 gives 0 and 13 by 8 gives 5. A
// negative count acts by its size, as a C++ remainder takes the sign of the id, so -8 gives 5 too.
// Zero can't divide and returns the id itself.
TEST(SimDriverGroups, BattlesSpreadRoundRobinByThreadCount) {
  EXPECT_EQ(SimDriver::GroupKey(16, 8), 0);
  EXPECT_EQ(SimDriver::GroupKey(13, 8), 5);
  EXPECT_EQ(SimDriver::GroupKey(13, 0), 13);
  EXPECT_EQ(SimDriver::GroupKey(13, -1), 0);
  EXPECT_EQ(SimDriver::GroupKey(13, -8), 5);
}

// The losses at 3.2 and 4.9 share the bucket from 0 to 5, and its label comes from their own
// times, hence 3-5 and not 0-5. The one at 12 stands alone as 12-12. Buckets go up in time
// whatever the order of the results, and the win at 30 enters none.
TEST(SimReport, LossesAreBucketedByFiveSeconds) {
  const std::vector<SimResult> results = {Result(0, false, 12), Result(1, true, 30), Result(2, false, 3.2f),
                                          Result(3, false, 4.9f)};
  EXPECT_EQ(BuildSimReport(results, 1.5f),
            "Time: 1.5\n"
            "==========================\n"
            "Wins: 1 (25.0%)\n"
            "==========================\n"
            "Loses: 3 (75.0%)\n"
            "3-5: 2\n"
            "12-12: 1\n");
}

TEST(SimReport, NoLossesGiveNoBucketsAndFailuresGetTheirOwnLine) {
  EXPECT_EQ(BuildSimReport({Result(0, true, 20), Result(1, true, 21), Result(2, true, 22)}, 0.25f),
            "Time: 0.25\n"
            "==========================\n"
            "Wins: 3 (100.0%)\n"
            "==========================\n"
            "Loses: 0 (0.0%)\n");
  // A failed battle is neither a win nor a loss but stays in the total, so one of each among three
  // gives 33.3% twice. Its time of 0 opens no bucket.
  EXPECT_EQ(BuildSimReport({Result(0, true, 20), Result(1, false, 0, true), Result(2, false, 7)}, 2),
            "Time: 2\n"
            "==========================\n"
            "Wins: 1 (33.3%)\n"
            "==========================\n"
            "Loses: 1 (33.3%)\n"
            "7-7: 1\n"
            "Failed: 1 (ids 1)\n");
  EXPECT_EQ(SimProgressText(3, 20), "3/20");
}

// Four battles count here, three of them hurt. With an even number the median is the lower of the
// two middle values, not their mean: kills of 20, 40, 50 and 60 give 40, and health shares of 0,
// 0.5, 0.9 and 1 give 50.0%. Counting the failed battle would make it 4 of 5 hurt.
TEST(SimReport, TheHeroSummaryCountsHurtBattlesAndTakesMediansOfTheFinishedOnes) {
  auto battle = [](bool win, float lowest, int kills, bool failed = false) {
    SimResult result = Result(0, win, 10, failed);
    result.lowestHpShare = lowest;
    result.kills = kills;
    return result;
  };
  // A loss counts as hurt with nothing left, whatever it recorded; a failed battle counts
  // for nothing.
  EXPECT_EQ(BuildHeroSummary({battle(true, 1, 40), battle(true, 0.5f, 50), battle(false, 0.3f, 20),
                              battle(true, 0.9f, 60), battle(true, 0.05f, 0, true)}),
            "Hero hit: 3 (75.0%)\n"
            "Lowest health left (median): 50.0%\n"
            "Kills (median): 40\n");
  EXPECT_EQ(BuildHeroSummary({battle(true, 1, 7)}),
            "Hero hit: 0 (0.0%)\n"
            "Lowest health left (median): 100.0%\n"
            "Kills (median): 7\n");
}

}  // namespace
}  // namespace varnok
