#include "game/sim/SimBattle.h"

#include <gtest/gtest.h>

#include "tests/support/SimFixture.h"

#include <stdexcept>

#include "engine/log/Log.h"

namespace varnok {
namespace {

UnitData Unit(float hp, float dmg, float moveSpeed) { return test::SimUnit(hp, dmg, moveSpeed, 3, 2.5f); }

// A small level: two spawn points, up to three enemies, a boss at 20 s.
class SimBattleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    info.SpawnCount.push_back({{0, 100}, 3});
    info.SpawnData.push_back({{0, 100}, {}, Unit(10, 2, 1.5f), 1, 0});
    info.SpawnData.push_back({{5, 100}, {}, Unit(25, 4, 1), 2, 1});
    info.SpawnBossData.push_back({20, {}, Unit(60, 8, 1), true, true});
    level.HeroStartPos = {0, 0, 0};
    level.Spawners = {{9, 0, 0}, {0, 0, 9}};
    level.spawnMults.push_back({{0, 1000}, 1});
    level.levelInfo = &info;

    setup.seed = 1234;
    setup.heroStats = {{StatType::MaxHp, 200},        {StatType::BonusDamage, 6},
                       {StatType::AttackSpeed, 2},    {StatType::Range, 7},
                       {StatType::RegenHp, 1},        {StatType::CriticalDamageChance, 20},
                       {StatType::CriticalDamageMultiplier, 2}};
  }

  SimResult Run() {
    SimBattle battle(level, setup);
    return battle.Start();
  }

  LevelInfo info;
  SimLevel level;
  SimSetup setup;
};

TEST_F(SimBattleTest, SameSeedGivesBitIdenticalResults) {
  const SimResult first = Run();
  const SimResult second = Run();
  EXPECT_EQ(first, second);
  EXPECT_GT(first.kills, 0);
  EXPECT_GT(first.steps, 0);
}

TEST_F(SimBattleTest, AStrongHeroWinsAfterTheLastBoss) {
  const SimResult result = Run();
  EXPECT_TRUE(result.IsWin);
  EXPECT_FALSE(result.failed);
  EXPECT_GE(result.battleTime, 20.0f);
  EXPECT_GT(result.coreCurrency, 0);
  EXPECT_GT(result.heroLevel, 1);
}

TEST_F(SimBattleTest, AWeakHeroLoses) {
  setup.heroStats = {{StatType::MaxHp, 20}, {StatType::BonusDamage, 0.2f}, {StatType::AttackSpeed, 1},
                     {StatType::Range, 7}};
  const SimResult result = Run();
  EXPECT_FALSE(result.IsWin);
  EXPECT_FALSE(result.failed);
  EXPECT_LE(result.heroHp, 0);
}

TEST_F(SimBattleTest, ABattleNobodyCanEndStopsBoundedAndFails) {
  for (auto& data : info.SpawnData) data.UnitData.Dmg = 0;
  info.SpawnBossData[0].unitData.Dmg = 0;
  setup.heroStats = {{StatType::MaxHp, 100}, {StatType::AttackSpeed, 2}, {StatType::Range, 7}};
  setup.maxSteps = 5000;
  const SimResult result = Run();
  EXPECT_TRUE(result.failed);
  EXPECT_FALSE(result.IsWin);
  EXPECT_EQ(result.steps, 5000);
}

TEST_F(SimBattleTest, ABulletAtALowStepRateCannotOrbitItsTarget) {
  // At 2 steps a second a bullet moves 2.5 units a step; a target standing 3.7 away is
  // never within 0.1 of a step's end point, so only the overshoot rule lets it land.
  info.SpawnData = {{{0, 100}, {}, Unit(10, 0, 0), 1, 0}};
  info.SpawnCount = {{{0, 100}, 1}};
  info.SpawnBossData = {{3, {}, Unit(10, 0, 0), false, false}};
  level.Spawners = {{3.7f, 0, 0}};
  setup.heroStats = {{StatType::MaxHp, 100}, {StatType::BonusDamage, 50}, {StatType::AttackSpeed, 2},
                     {StatType::Range, 10}};
  setup.targetFPS = 2;
  setup.maxSteps = 400;
  const SimResult result = Run();
  EXPECT_TRUE(result.IsWin);
  EXPECT_FALSE(result.failed);
}

TEST_F(SimBattleTest, TheWinWaitsForABossDueExactlyAtTheLastStep) {
  // The clock lands on the boss time exactly with nothing alive: the boss is not due yet
  // (it comes strictly after its time), and the battle must not be won without it.
  info.SpawnCount.clear();
  info.SpawnData.clear();
  info.SpawnBossData = {{0.5f, {}, Unit(5, 0, 0), false, false}};
  level.Spawners = {{2, 0, 0}};
  setup.targetFPS = 2;
  setup.maxSteps = 100;
  const SimResult result = Run();
  EXPECT_TRUE(result.IsWin);
  EXPECT_EQ(result.kills, 1);
}

TEST_F(SimBattleTest, ATimeStopBossHoldsTheClockUntilItDies) {
  info.SpawnCount.clear();
  info.SpawnData.clear();
  info.SpawnBossData = {{0.1f, {}, Unit(1000, 0, 0), true, true}};
  level.Spawners = {{20, 0, 0}};  // out of the hero's range: it never dies
  SimBattle battle(level, setup);
  battle.Start();  // bounded; leaves the boss alive
  EXPECT_EQ(battle.BossSpawned(), 1);
  EXPECT_EQ(battle.Enemy().size(), 1u);
  EXPECT_LT(battle.Timer(), 0.2f);
}

TEST_F(SimBattleTest, TheLeastHealthLeftAfterAHitIsKeptThroughRegeneration) {
  // A boss at the tower hits for 20 of 200 once a second until the hero shoots it down;
  // regeneration refills the hero between two hits and by the end.
  info.SpawnCount.clear();
  info.SpawnData.clear();
  info.SpawnBossData = {{0.01f, {}, Unit(30, 20, 0), false, false}};
  level.Spawners = {{0.5f, 0, 0}};
  setup.heroStats = {{StatType::MaxHp, 200}, {StatType::RegenHp, 50}, {StatType::BonusDamage, 3},
                     {StatType::AttackSpeed, 1}, {StatType::Range, 7}};
  const SimResult hurt = Run();
  EXPECT_TRUE(hurt.IsWin);
  EXPECT_FLOAT_EQ(hurt.heroHp, 200);
  EXPECT_FLOAT_EQ(hurt.lowestHpShare, 0.9f);

  info.SpawnBossData[0].unitData.Dmg = 0;
  EXPECT_FLOAT_EQ(Run().lowestHpShare, 1);
}

TEST_F(SimBattleTest, SeveralLevelsFromOneGainAreOneJump) {
  SimBattle battle(level, setup);
  battle.SetTotalExp(10 + 12 + 14 + 1);
  EXPECT_EQ(battle.CurrentLevel(), 4);
  battle.SetTotalExp(0);
  EXPECT_EQ(battle.CurrentLevel(), 4);  // the level never drops
}

TEST_F(SimBattleTest, LevelsThatCanNeverBeWonAreRejected) {
  info.SpawnBossData.clear();
  EXPECT_THROW(SimBattle(level, setup), std::invalid_argument);
  SetUp();
  level.Spawners.clear();
  EXPECT_THROW(SimBattle(level, setup), std::invalid_argument);
  SetUp();
  info.SpawnData[0].UnitData.Hp = 0;
  EXPECT_THROW(SimBattle(level, setup), std::invalid_argument);
}

TEST_F(SimBattleTest, AnUncoveredSpawnTimeIsAnError) {
  level.spawnMults = {{{0, 1}, 1}};
  EXPECT_THROW(Run(), std::runtime_error);
}

TEST_F(SimBattleTest, ATraceOfOneBattleLogsHitsBothWaysOnlyWhenAsked) {
  for (const bool trace : {false, true}) {
    engine::LogCapture log;
    SimBattle battle(level, setup);
    battle.bDebugLog = trace;
    battle.Start();
    EXPECT_EQ(log.Contains(" damage Enemy#0: -"), trace);
    EXPECT_EQ(log.Contains(" Hero: -"), trace);
    EXPECT_EQ(log.Contains(" damage Boss#0: -"), trace);
  }
}

}  // namespace
}  // namespace varnok
