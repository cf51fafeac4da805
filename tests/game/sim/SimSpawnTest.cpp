#include <gtest/gtest.h>

#include "game/sim/SimBattle.h"

namespace varnok {
namespace {

UnitData Standing(float hp) {
  UnitData unit;
  unit.Hp = hp;
  unit.attackSpeed = 1;
  return unit;
}

// Enemies that stand still out of the hero's reach, so only the spawn rules decide who
// is alive.
class SimSpawnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    info.SpawnCount.push_back({{0, 1000}, 6});
    level.Spawners = {{10, 0, 0}, {-10, 0, 0}, {0, 0, 10}};
    level.spawnMults.push_back({{0, 1000}, 2});
    level.levelInfo = &info;
    setup.heroStats = {{StatType::MaxHp, 100}, {StatType::Range, 1}};
  }

  int AliveOf(const SimBattle& battle, int entry, bool boss) const {
    int alive = 0;
    for (int index : battle.Enemy()) {
      const SimEnemy* enemy = battle.Get(battle.RefOf(index));
      if (enemy->IsBoss == boss && enemy->entry == entry) ++alive;
    }
    return alive;
  }

  LevelInfo info;
  SimLevel level;
  SimSetup setup;
};

TEST_F(SimSpawnTest, ASpawnPointHoldsOneLivingEnemyAndMaxCountCapsAnEntry) {
  info.SpawnData = {{{0, 1000}, {}, Standing(5), 1000, 2}, {{0, 1000}, {}, Standing(5), 0.001f, 0}};
  info.SpawnBossData = {{500, {}, Standing(5), false, false}};
  SimBattle battle(level, setup);
  battle.Begin();
  for (int i = 0; i < 600; ++i) {
    battle.Step(1.0f / 60);
    ASSERT_LE(battle.Enemy().size(), 3u);  // three spawn points, count 6
    ASSERT_LE(AliveOf(battle, 0, false), 2);
  }
  EXPECT_EQ(battle.Enemy().size(), 3u);
  EXPECT_EQ(AliveOf(battle, 1, false), 1);  // the light entry fills the last point
  const SimEnemy* first = battle.Get(battle.RefOf(battle.Enemy()[0]));
  EXPECT_FLOAT_EQ(first->hp, 10);  // scaled by the stat multiplier
  EXPECT_EQ(SimBattle::NameOf(*first), "Enemy#0");
}

TEST_F(SimSpawnTest, ADisableSpawnBossHoldsBackRegularEnemiesAndBossesComeInTimeOrder) {
  info.SpawnData = {{{0, 1000}, {}, Standing(5), 1, 0}};
  info.SpawnBossData = {{0.2f, {}, Standing(5), false, false}, {0.05f, {}, Standing(5), true, false}};
  SimBattle battle(level, setup);
  battle.Begin();
  battle.Step(0.1f);  // only the 0.05 boss is due; it spawns first, then holds spawning
  EXPECT_EQ(battle.BossSpawned(), 1);
  ASSERT_EQ(battle.Enemy().size(), 1u);
  EXPECT_EQ(AliveOf(battle, 1, true), 1);
  EXPECT_EQ(SimBattle::NameOf(*battle.Get(battle.RefOf(battle.Enemy()[0]))), "Boss#0");
  for (int i = 0; i < 20; ++i) battle.Step(0.1f);
  EXPECT_EQ(battle.BossSpawned(), 2);
  EXPECT_EQ(battle.Enemy().size(), 2u);  // no regular enemy while the first boss lives

  battle.ProcessDamageEnemy(battle.RefOf(battle.Enemy()[0]), 1000);
  EXPECT_EQ(battle.Enemy().size(), 1u);
  for (int i = 0; i < 5; ++i) battle.Step(0.1f);
  EXPECT_GT(AliveOf(battle, 0, false), 0);  // spawning resumed
}

TEST_F(SimSpawnTest, TheHeroKeepsItsTargetUnlessANewcomerIsClearlyNearer) {
  info.SpawnCount = {{{0, 1000}, 0}};
  info.SpawnBossData = {{0.01f, {}, Standing(1e6f), false, false}, {0.05f, {}, Standing(1e6f), false, false}};
  level.Spawners = {{4, 0, 0}};
  setup.heroStats = {{StatType::MaxHp, 100}, {StatType::Range, 10}};
  SimBattle battle(level, setup);
  battle.Begin();
  battle.Step(0.02f);  // the first boss spawns at 4 and becomes the target
  const SimEnemyRef first = battle.Hero().target;
  ASSERT_FALSE(first.Empty());
  battle.Step(0.04f);  // the second at the same point: not nearer
  EXPECT_EQ(battle.Hero().target.index, first.index);
}

}  // namespace
}  // namespace varnok
