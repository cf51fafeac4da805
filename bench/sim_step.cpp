// The cost of one simulated step in a busy moment: 20 living enemies walking in and
// hitting the tower, the hero shooting, and five perk twins at work (lightning, drones,
// turrets, mines, meteors from the default content), at 60 steps per battle second.
// The enemies are too tough to die, so every measured step sees the same crowd.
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

void SimStepWithFivePerks(benchmark::State& state) {
  engine::SetConsoleLogLevel(engine::LogLevel::Warning);
  RegisterGameTypes();
  engine::AssetDatabase db;
  db.LoadDirectory(VARNOK_ASSETS_DIR);
  engine::SetTemplateDatabase(&db);
  std::vector<std::shared_ptr<APerk>> perks;
  for (const char* path : {"perks/lightning/lightning_3", "perks/drones/drone_3", "perks/turret/turret_3",
                           "perks/mines/mine_3", "perks/meteor/meteor_rain_3"}) {
    auto perk = db.Get<APerk>(path);
    if (!perk) {
      state.SkipWithError((std::string("no perk ") + path).c_str());
      return;
    }
    perks.push_back(std::const_pointer_cast<APerk>(perk));
  }

  UnitData tough;
  tough.Hp = 1e9f;
  tough.Dmg = 1;
  tough.moveSpeed = 1.5f;
  tough.attackSpeed = 1;
  LevelInfo info;
  info.SpawnCount.push_back({{0, 1e6f}, kEnemies});
  info.SpawnData.push_back({{0, 1e6f}, {}, tough, 1, 0});
  info.SpawnBossData.push_back({1e6f, {}, tough, false, false});
  SimLevel level;
  for (int i = 0; i < kEnemies; ++i) level.Spawners.push_back({float(i) - 10, 0, 9});
  level.spawnMults.push_back({{0, 1e7f}, 1});
  level.levelInfo = &info;

  GameSettings settings;
  SimSetup setup;
  setup.seed = 42;
  setup.settings = &settings;
  setup.heroStats = {{StatType::MaxHp, 1e9f}, {StatType::AttackSpeed, 2}, {StatType::BonusDamage, 5},
                     {StatType::Range, 9},    {StatType::CriticalDamageChance, 10},
                     {StatType::CriticalDamageMultiplier, 2}};

  SimBattle battle(level, setup);
  battle.Begin();
  std::vector<std::shared_ptr<ISimPerkImpl>> twins;
  for (const auto& perk : perks) {
    twins.push_back(perk->CreateSimImpl(perk->GetSimExtraData()));
    twins.back()->OnApply(battle);
  }
  // Until the crowd is complete and every pool has grown to its busiest.
  for (int i = 0; i < 60 * 60; ++i) battle.Step(kStep);
  if (battle.Enemy().size() != size_t(kEnemies)) state.SkipWithError("the crowd did not gather");

  for (auto _ : state) battle.Step(kStep);
  state.counters["enemies"] = double(battle.Enemy().size());
  // Twins and what they launch, as before bullets joined the list; the bullets apart.
  state.counters["updates"] = double(battle.UpdateObjects.size() - battle.BulletsInFlight());
  state.counters["bullets"] = double(battle.BulletsInFlight());
  engine::SetTemplateDatabase(nullptr);
}
BENCHMARK(SimStepWithFivePerks)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace varnok
