#include <gtest/gtest.h>

#include "game/sim/SimBattle.h"

#include <algorithm>
#include <string>
#include <vector>

namespace varnok {
namespace {

// A twin that counts its steps and can act on the list while it runs.
struct CountingTwin : ISimPerkImpl {
  int steps = 0;
  std::function<void(SimBattle&)> onStep;

  void SimUpdate(float, SimBattle& battle) override {
    ++steps;
    if (onStep) onStep(battle);
  }
  void OnApply(SimBattle& battle) override { battle.UpdateObjects.push_back(this); }
  void OnRemove(SimBattle& battle) override { battle.RemoveUpdate(this); }
};

class SimUpdateListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UnitData unit;
    unit.Hp = 10;
    unit.moveSpeed = 0;
    unit.attackSpeed = 1;
    info.SpawnCount.push_back({{0, 100}, 1});
    info.SpawnData.push_back({{0, 100}, {}, unit, 1, 0});
    info.SpawnBossData.push_back({50, {}, unit, false, false});
    level.Spawners = {{3, 0, 0}};
    level.spawnMults.push_back({{0, 1000}, 1});
    level.levelInfo = &info;
    setup.heroStats = {{StatType::MaxHp, 100}, {StatType::BonusDamage, 4}, {StatType::AttackSpeed, 2},
                       {StatType::Range, 5}};
  }

  LevelInfo info;
  SimLevel level;
  SimSetup setup;
};

TEST_F(SimUpdateListTest, AddedDuringThePhaseWaitsRemovedLaterStillRuns) {
  SimBattle battle(level, setup);
  CountingTwin first, second, added;
  first.OnApply(battle);
  second.OnApply(battle);
  first.onStep = [&](SimBattle& b) {
    if (first.steps == 1) {
      second.OnRemove(b);
      added.OnApply(b);
    }
  };
  battle.Step(0.1f);
  EXPECT_EQ(second.steps, 1);  // removed, but later in this step's snapshot
  EXPECT_EQ(added.steps, 0);   // added, first runs next step
  battle.Step(0.1f);
  EXPECT_EQ(first.steps, 2);
  EXPECT_EQ(second.steps, 1);
  EXPECT_EQ(added.steps, 1);
}

TEST_F(SimUpdateListTest, AHeroBulletStepsBetweenTheObjectsAroundItInTheList) {
  // One enemy a bullet kills outright; a twin joins before the first shot and one after
  // it. In the step of the hit the first twin sees the enemy alive and the second sees it
  // dead; the hero's next bullet, shot after the second twin joined, steps last and lands
  // at once on the dead enemy.
  info.SpawnData[0].UnitData.Hp = 4;
  SimBattle battle(level, setup);
  battle.Begin();
  std::vector<std::string> log;
  CountingTwin before, after;
  before.onStep = [&](SimBattle& b) { log.push_back("before:" + std::to_string(b.Enemy().size())); };
  after.onStep = [&](SimBattle& b) { log.push_back("after:" + std::to_string(b.Enemy().size())); };
  battle.OnBulletHit.Subscribe([&](SimEnemyRef, SimBattle&) { log.push_back("hit"); });
  before.OnApply(battle);
  for (int i = 0; i < 120 && battle.BulletsInFlight() == 0; ++i) battle.Step(1.0f / 60);
  ASSERT_EQ(battle.BulletsInFlight(), 1u);
  after.OnApply(battle);
  for (int i = 0; i < 120 && std::ranges::find(log, "hit") == log.end(); ++i) {
    log.clear();
    battle.Step(1.0f / 60);
  }
  EXPECT_EQ(log, (std::vector<std::string>{"before:1", "hit", "after:0", "hit"}));
}

TEST_F(SimUpdateListTest, ADelayedActionRunsOnceAndLeavesTheList) {
  SimBattle battle(level, setup);
  int runs = 0;
  battle.DelayAction(0.25f, [&] {
    ++runs;
    battle.DelayAction(0, [&] { runs += 10; });  // queued from inside: next step
  });
  battle.Step(0.1f);
  battle.Step(0.1f);
  EXPECT_EQ(runs, 0);
  battle.Step(0.1f);
  EXPECT_EQ(runs, 1);
  battle.Step(0.1f);
  EXPECT_EQ(runs, 11);
  for (int i = 0; i < 5; ++i) battle.Step(0.1f);
  EXPECT_EQ(runs, 11);
  EXPECT_TRUE(battle.UpdateObjects.empty());
}

TEST_F(SimUpdateListTest, BulletHitsAndStatUpdatesReachTheTwins) {
  SimBattle battle(level, setup);
  int hits = 0;
  int updates = 0;
  battle.OnBulletHit.Subscribe([&](SimEnemyRef, SimBattle&) { ++hits; });
  battle.OnHeroStatsUpdated.Subscribe([&] { ++updates; });
  battle.perkStats = {{StatType::BonusDamage, 6}};
  battle.Start();
  EXPECT_GT(hits, 0);
  EXPECT_GE(updates, 1);
  EXPECT_FLOAT_EQ(battle.Hero().CurrentStats.BonusDamage(), 10);
}

TEST(SimEvent, AHandlerMayUnsubscribeAndSubscribeWhileRaised) {
  SimEvent<int> event;
  int a = 0, b = 0, c = 0;
  int tokenB = 0;
  event.Subscribe([&](int v) {
    a += v;
    event.Unsubscribe(tokenB);
    event.Subscribe([&](int w) { c += w; });
  });
  tokenB = event.Subscribe([&](int v) { b += v; });
  event.Raise(1);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(c, 0);
  event.Raise(2);
  EXPECT_EQ(a, 3);
  EXPECT_EQ(c, 2);
}

}  // namespace
}  // namespace varnok
