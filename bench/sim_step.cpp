// The cost of simulated steps in a busy moment: 20 living enemies walking in and hitting
// the tower, the hero shooting, and five perk twins at work (lightning, drones, turrets,
// mines, meteors from the default content, at their top levels), at 60 steps per battle
// second.
//  - SimStepWithFivePerks: one step. The enemies are too tough to die, so every measured
//    step sees the same crowd (target: at most 0.5 us).
//  - SimFiveMinuteBattleWithFivePerks: a whole five-minute battle, 18,000 steps from the
//    battle's construction on: ToughCrowd with the step's own crowd (target: under
//    10 ms), MortalCrowd with enemies that die and are replaced, so spawns, kills and
//    their rewards are in it too.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/log/Log.h"
#include "engine/templates/Template.h"
#include "game/GameModule.h"
#include "game/core/GameSettings.h"
#include "game/perks/APerk.h"
#include "game/sim/SimBattle.h"
#include "game/sim/SimPerkImpl.h"

namespace varnok {
namespace {

constexpr int kEnemies = 20;
constexpr float kStep = 1.0f / 60.0f;

// The five twins of the default content, or an empty list (and the benchmark skipped).
std::vector<std::shared_ptr<APerk>> FivePerks(const engine::AssetDatabase& db, benchmark::State& state) {
  std::vector<std::shared_ptr<APerk>> perks;
  for (const char* path : {"perks/lightning/lightning_3", "perks/drones/drone_3", "perks/turret/turret_3",
                           "perks/mines/mine_3", "perks/meteor/meteor_rain_3"}) {
    auto perk = db.Get<APerk>(path);
    if (!perk) {
      state.SkipWithError((std::string("no perk ") + path).c_str());
      return {};
    }
    perks.push_back(std::const_pointer_cast<APerk>(perk));
  }
  return perks;
}

// A level that keeps kEnemies walking in from a row of spawn points and never ends on its
// own, and a hero that cannot die.
struct CrowdLevel {
  LevelInfo info;
  SimLevel level;
  GameSettings settings;
  SimSetup setup;

  explicit CrowdLevel(float enemyHp) {
    UnitData unit;
    unit.Hp = enemyHp;
    unit.Dmg = 1;
    unit.moveSpeed = 1.5f;
    unit.attackSpeed = 1;
    unit.Exp = 1;
    unit.KillCoreCurrency = 2;
    info.SpawnCount.push_back({{0, 1e6f}, kEnemies});
    info.SpawnData.push_back({{0, 1e6f}, {}, unit, 1, 0});
    info.SpawnBossData.push_back({1e6f, {}, unit, false, false});
    for (int i = 0; i < kEnemies; ++i) level.Spawners.push_back({float(i) - 10, 0, 9});
    level.spawnMults.push_back({{0, 1e7f}, 1});
    level.levelInfo = &info;
    settings.baseLevelExp = 1000000000;  // the five twins are all there is
    setup.seed = 42;
    setup.settings = &settings;
    setup.heroStats = {{StatType::MaxHp, 1e9f}, {StatType::AttackSpeed, 2}, {StatType::BonusDamage, 5},
                       {StatType::Range, 9},    {StatType::CriticalDamageChance, 10},
                       {StatType::CriticalDamageMultiplier, 2}};
  }
};

std::vector<std::shared_ptr<ISimPerkImpl>> ApplyTwins(const std::vector<std::shared_ptr<APerk>>& perks,
                                                      SimBattle& battle) {
  std::vector<std::shared_ptr<ISimPerkImpl>> twins;
  for (const auto& perk : perks) {
    twins.push_back(perk->CreateSimImpl(perk->GetSimExtraData()));
    twins.back()->OnApply(battle);
  }
  return twins;
}

// The game's own assets, loaded for one benchmark run, and the five twins' perks from them.
struct FivePerkAssets {
  engine::AssetDatabase db;
  std::vector<std::shared_ptr<APerk>> perks;

  explicit FivePerkAssets(benchmark::State& state) {
    engine::SetConsoleLogLevel(engine::LogLevel::Warning);
    RegisterGameTypes();
    db.LoadDirectory(VARNOK_ASSETS_DIR);
    engine::SetTemplateDatabase(&db);
    perks = FivePerks(db, state);
  }
  ~FivePerkAssets() { engine::SetTemplateDatabase(nullptr); }
};

void SimStepWithFivePerks(benchmark::State& state) {
  const FivePerkAssets assets(state);
  const std::vector<std::shared_ptr<APerk>>& perks = assets.perks;
  if (perks.empty()) return;

  const CrowdLevel crowd(1e9f);  // nobody dies
  SimBattle battle(crowd.level, crowd.setup);
  battle.Begin();
  const auto twins = ApplyTwins(perks, battle);
  // Until the crowd is complete and every pool has grown to its busiest.
  for (int i = 0; i < 60 * 60; ++i) battle.Step(kStep);
  if (battle.Enemy().size() != size_t(kEnemies)) state.SkipWithError("the crowd did not gather");

  for (auto _ : state) battle.Step(kStep);
  state.counters["enemies"] = double(battle.Enemy().size());
  // Twins and what they launch, as before bullets joined the list; the bullets apart.
  state.counters["updates"] = double(battle.UpdateObjects.size() - battle.BulletsInFlight());
  state.counters["bullets"] = double(battle.BulletsInFlight());
}
BENCHMARK(SimStepWithFivePerks)->Unit(benchmark::kNanosecond);

// A whole five-minute battle, from the battle's construction to its 18,000th step, on
// the crowd of the step above with `enemyHp` health.
void SimFiveMinuteBattleWithFivePerks(benchmark::State& state, float enemyHp) {
  const FivePerkAssets assets(state);
  const std::vector<std::shared_ptr<APerk>>& perks = assets.perks;
  if (perks.empty()) return;

  CrowdLevel crowd(enemyHp);
  constexpr int kSteps = 5 * 60 * 60;
  int kills = 0;
  for (auto _ : state) {
    SimBattle battle(crowd.level, crowd.setup);
    battle.Begin();
    const auto twins = ApplyTwins(perks, battle);
    for (int i = 0; i < kSteps; ++i) battle.Step(kStep);
    kills = battle.TotalExp();  // one experience a kill
    benchmark::DoNotOptimize(battle.Hero().hp);
    ++crowd.setup.seed;
  }
  state.counters["kills"] = kills;
}
// The step's own crowd, too tough to die: it walks in and then presses on the tower.
BENCHMARK_CAPTURE(SimFiveMinuteBattleWithFivePerks, ToughCrowd, 1e9f)->Unit(benchmark::kMillisecond);
// A crowd that dies within seconds at the tower and is replaced: half of it is always
// walking in, which costs more per step (every walker's step and every turret's aim at a
// moving target is a chain of roots, divisions and arc functions).
BENCHMARK_CAPTURE(SimFiveMinuteBattleWithFivePerks, MortalCrowd, 60.0f)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varnok
