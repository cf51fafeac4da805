// Counts heap allocations while a started battle steps: the battle reserves everything at
// setup, so a busy level with kills and upgrade purchases allocates nothing per step.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "game/sim/SimBattle.h"

namespace {
std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};
}  // namespace

void* operator new(std::size_t size) {
  if (gCounting.load(std::memory_order_relaxed)) gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace varnok {
namespace {

TEST(SimAllocation, AStartedBattleAllocatesNothingPerStep) {
  UnitData unit;
  unit.Hp = 12;
  unit.Dmg = 1;
  unit.moveSpeed = 1.5f;
  unit.attackSpeed = 1;
  unit.Exp = 2;
  unit.KillCoreCurrency = 3;
  LevelInfo info;
  info.SpawnCount.push_back({{0, 1000}, 12});
  info.SpawnData.push_back({{0, 1000}, {}, unit, 1, 0});
  info.SpawnBossData.push_back({30, {}, unit, true, false});
  SimLevel level;
  for (int i = 0; i < 8; ++i) level.Spawners.push_back({float(i) - 4, 0, 9});
  level.spawnMults.push_back({{0, 100000}, 1});
  level.levelInfo = &info;
  UpgradesList rows;
  UpgradeData damage;
  damage._statType = StatType::BonusDamage;
  damage.valueBase = 5;
  damage.valueStep = 1;
  rows.upgradeData.push_back(damage);
  SimSetup setup;
  setup.upgrades = &rows;
  setup.startUpgrades = {{StatType::BonusDamage, 0, 1}};
  setup.heroStats = {{StatType::MaxHp, 1000}, {StatType::AttackSpeed, 3}, {StatType::Range, 8},
                     {StatType::CriticalDamageChance, 30}, {StatType::CriticalDamageMultiplier, 2}};

  SimBattle battle(level, setup);
  battle.Begin();
  gAllocations = 0;
  gCounting = true;
  for (int i = 0; i < 3000; ++i) battle.Step(1.0f / 60);
  gCounting = false;
  EXPECT_EQ(gAllocations.load(), 0);
  EXPECT_GT(battle.HeroUpgrades().size(), 0u);  // the run did buy, kill and spawn
  EXPECT_GT(battle.TotalExp(), 0);
}

}  // namespace
}  // namespace varnok
