// Steps per second of one simulated battle: a busy level (many enemies alive, a boss) with
// the hero buying upgrades from its kills.
#include <benchmark/benchmark.h>

#include "game/sim/SimBattle.h"

namespace varnok {
namespace {

// Health and damage are the only things that vary between the three kinds of unit; speed, attack
// rate and both rewards are shared, so the boss pays no more for a kill than the weakest enemy.
UnitData Unit(float hp, float dmg) {
  UnitData unit;
  unit.Hp = hp;
  unit.Dmg = dmg;
  unit.moveSpeed = 1.2f;
  unit.attackSpeed = 1;
  unit.Exp = 2;
  unit.KillCoreCurrency = 4;
  return unit;
}

void SimBattleSteps(benchmark::State& state) {
  LevelInfo info;
  info.SpawnCount.push_back({{0, 1000}, 30});
  info.SpawnData.push_back({{0, 1000}, {}, Unit(20, 1), 3, 0});
  info.SpawnData.push_back({{30, 1000}, {}, Unit(60, 3), 1, 5});
  info.SpawnBossData.push_back({120, {}, Unit(2000, 10), true, true});
  SimLevel level;
  for (int i = 0; i < 12; ++i) level.Spawners.push_back({float(i) - 6, 0, 12});
  level.spawnMults.push_back({{0, 100000}, 1});
  // The level and the setup hold plain pointers to info and rows, so both locals have to outlive
  // every battle of the loop.
  level.levelInfo = &info;

  UpgradesList rows;
  UpgradeData damage;
  damage._statType = StatType::BonusDamage;
  damage.valueBase = 8;
  damage.valueStep = 1;
  rows.upgradeData.push_back(damage);

  SimSetup setup;
  setup.upgrades = &rows;
  setup.startUpgrades = {{StatType::BonusDamage, 0, 1}};
  setup.heroStats = {{StatType::MaxHp, 5000}, {StatType::AttackSpeed, 4}, {StatType::Range, 10},
                     {StatType::RegenHp, 5}};

  int64_t steps = 0;
  int seed = 1;
  for (auto _ : state) {
    // Seeds run 1, 2, 3 and so on, which varies the battles within a run yet gives the same
    // sequence on the next one.
    setup.seed = seed++;
    SimBattle battle(level, setup);
    const SimResult result = battle.Start();
    steps += result.steps;
    benchmark::DoNotOptimize(result.heroHp);
  }
  // Battles may differ in length, so steps are summed and divided by the measured time: 36,000
  // steps in 2 s show as 18k/s.
  state.counters["steps/s"] = benchmark::Counter(double(steps), benchmark::Counter::kIsRate);
}
BENCHMARK(SimBattleSteps)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varnok
