// Counts heap allocations while a started battle steps: the battle reserves everything at
// setup, so a busy level with kills and upgrade purchases allocates nothing per step.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/assets/AssetDatabase.h"
#include "engine/templates/Template.h"
#include "game/GameModule.h"
#include "game/perks/APerk.h"
#include "game/sim/SimBattle.h"
#include "tests/support/SimFixture.h"

namespace {
std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};
}  // namespace

// The replacements take their memory from malloc. Kept out of line: once a delete is
// inlined where the compiler still sees the pointer come from operator new, it takes the
// free for a mismatched pair and warns, though the two replacements do match.
void* operator new(std::size_t size) {
  if (gCounting.load(std::memory_order_relaxed)) gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// The sorts' scratch buffers come from the nothrow form; it is replaced too, so that every
// block the deletes below hand to free came from malloc, under a sanitizer's allocator too.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (gCounting.load(std::memory_order_relaxed)) gAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace varnok {
namespace {

TEST(SimAllocation, AStartedBattleAllocatesNothingPerStep) {
  const UnitData unit = test::SimUnit(12, 1, 1.5f, 2, 3);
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

// Every perk twin of the default content at work at once: what they launch comes from
// pools and their scratch lists are reserved, so once the pools have grown through the
// busiest volleys the steps allocate nothing.
TEST(SimAllocation, PerkTwinsAtWorkAllocateNothingOnceWarm) {
  RegisterGameTypes();
  engine::AssetDatabase db;
  db.LoadDirectory(VARNOK_ASSETS_DIR);
  ASSERT_TRUE(db.Ok());
  engine::SetTemplateDatabase(&db);

  const UnitData unit = test::SimUnit(40, 1, 1.2f, 1);
  LevelInfo info;
  info.SpawnCount.push_back({{0, 100000}, 20});
  info.SpawnData.push_back({{0, 100000}, {}, unit, 1, 0});
  info.SpawnBossData.push_back({100000, {}, unit, false, false});
  SimLevel level;
  for (int i = 0; i < 10; ++i) level.Spawners.push_back({float(i) - 5, 0, 10});
  level.spawnMults.push_back({{0, 1000000}, 1});
  level.levelInfo = &info;
  SimSetup setup;
  setup.seed = 9;
  setup.baseLevelExp = 1000000000;  // no level-ups: a perk choice may allocate
  setup.heroStats = {{StatType::MaxHp, 1e9f}, {StatType::AttackSpeed, 2}, {StatType::BonusDamage, 4},
                     {StatType::Range, 9}, {StatType::CriticalDamageChance, 20}, {StatType::CriticalDamageMultiplier, 2}};

  SimBattle battle(level, setup);
  battle.Begin();
  const auto twins = test::ApplyEveryTopTwin(db, battle);
  for (int i = 0; i < 60 * 120; ++i) battle.Step(1.0f / 60);
  gAllocations = 0;
  gCounting = true;
  for (int i = 0; i < 60 * 60; ++i) battle.Step(1.0f / 60);
  gCounting = false;
  EXPECT_EQ(gAllocations.load(), 0);
  EXPECT_GT(battle.TotalExp(), 100);  // kills kept coming while counting
  engine::SetTemplateDatabase(nullptr);
}

}  // namespace
}  // namespace varnok
