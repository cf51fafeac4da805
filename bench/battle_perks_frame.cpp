// The heaviest battle frame a player sees: the game booted headless from its own assets
// into its first battle, the hero shooting, every perk at its top level at work at once
// (saw, drones, super drone, fire line, grenade, molotov and its area, mines, lightning,
// meteors, turret, turret ultimate, rockets, ricochet, shocker, the stat perks), and 100,
// 300 or 1,000 enemies of every kind walking in from a ring, healing, spitting and striking
// the tower. The level's clock is held, so no wave ends and no boss comes; an enemy that
// dies is replaced at once, so the field keeps its size. Each run steps 10 s of battle
// after a warm-up of 3 s. Read the time per frame (target: at most 3 ms at 300; 1,000 at
// most 12 × 100).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/templates/Template.h"
#include "game/GameApp.h"
#include "game/core/Facade.h"
#include "game/core/GameState.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/flow/Level.h"
#include "game/battle/units/BattleController.h"
#include "game/battle/units/Enemy.h"
#include "game/battle/units/Unit.h"
#include "game/perks/APerk.h"
#include "tests/support/TempDir.h"

namespace {

using namespace varnok;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesPerRun = 600;

// Every perk line with its top level, the levels that a top level takes over from first,
// so both of them work side by side (the super drone beside the drones, the ring of
// turrets beside the turret volleys).
const char* const kPerks[] = {
    "perks/saw/saw_3",          "perks/superdrone/super_drone",  "perks/drones/drone_3",
    "perks/fireline/fire_line_3", "perks/grenade/grenade_3",     "perks/molotov/molotov_3",
    "perks/molotov/molotov_area_3", "perks/mines/mine_3",        "perks/lightning/lightning_3",
    "perks/meteor/meteor_rain_3", "perks/turret/turret_ultimate", "perks/turret/turret_3",
    "perks/rockets/rockets_3",  "perks/ricochet/ricochet_3",     "perks/ricochet/shocker_3",
    "perks/stats/power_3",      "perks/stats/swiftness_3",       "perks/stats/vitality_3",
    "perks/stats/greed_3",      "perks/stats/wisdom_3",
};

const char* const kEnemyKinds[] = {"units/enemies/grunt",   "units/enemies/runner", "units/enemies/brute",
                                   "units/enemies/healer",  "units/enemies/spitter", "units/enemies/swarm",
                                   "units/enemies/swarm",   "units/enemies/grunt"};

class PerkBattle {
 public:
  PerkBattle(int enemies, benchmark::State& state) : enemies_(enemies) {
    engine::SetConsoleLogLevel(engine::LogLevel::Warning);
    GameOptions options;
    options.assetsDir = VARNOK_ASSETS_DIR;
    options.dataDir = dir_.path();
    options.seed = 42;
    options.seedGiven = true;
    options.clock = clock_;
    options.calendar = std::make_shared<engine::FakeCalendar>();
    if (!game_.Boot(options)) {
      state.SkipWithError(("the game did not boot: " + game_.errorReport()).c_str());
      return;
    }
    // A player past the tutorial: its steps would hold the battle behind their popups.
    Facade::State().TutorialState.IsDone = true;
    GameManager* gm = GameManager::Instance();
    for (int i = 0; i < 60 && (gm == nullptr || !gm->bc); ++i) {
      Step();
      gm = GameManager::Instance();
    }
    if (gm == nullptr || !gm->bc || !gm->Hero || !gm->Level) {
      state.SkipWithError("no battle started");
      return;
    }
    gm_ = gm;
    // No wave ends and no boss comes while the clock is held; the crowd is the test's own.
    gm->Level->ForceTimeStop = true;
    for (Unit* unit : gm->bc->GetEnemyAll(BattleSide::Friend)) {
      engine::Destroy(unit->gameObject());
      gm->bc->RemoveUnit(*unit);
    }
    for (const char* path : kPerks) {
      auto perk = game_.assets().TryGet<APerk>(path);
      if (!perk) {
        state.SkipWithError((std::string("no perk ") + path).c_str());
        return;
      }
      gm->AddPerk(std::const_pointer_cast<APerk>(perk));
    }
    // A hero that outlives any crowd, and a view wide enough for the whole ring.
    Unit& hero = *gm->Hero;
    hero.CurrentStats[StatType::MaxHp] = 1e9f;
    hero.SetHPTotal(1e9f);
    if (engine::Camera* camera = engine::Camera::main()) camera->orthographicSize = 22;
    crowd_.resize(size_t(enemies_));
    Replace();
    for (int i = 0; i < 180; ++i) Frame();  // Start calls, walk orders, the first volleys
  }

  // One frame, and the fallen replaced.
  void Frame() {
    Step();
    Replace();
  }

  int Alive() const { return gm_ ? gm_->bc->CountAlive(BattleSide::Enemy) : 0; }
  float Damage(const char* source) const { return gm_ ? gm_->bc->DamageStat[source] : 0; }
  int Replaced() const { return replaced_; }

 private:
  void Step() {
    clock_->Advance(kFrame);
    game_.Step(kFrame);
  }
  void Replace() {
    for (size_t i = 0; i < crowd_.size(); ++i) {
      Unit* unit = crowd_[i].get();
      if (unit != nullptr && unit->Alive()) continue;
      crowd_[i] = Spawn(i);
      ++replaced_;
    }
  }
  engine::Ref<Unit> Spawn(size_t index) {
    const engine::RawAsset* kind = game_.assets().GetRaw(kEnemyKinds[index % std::size(kEnemyKinds)]).get();
    if (kind == nullptr) return {};
    engine::GameObject* o = engine::Instantiate(*kind, gm_->UnitHolder());
    const float angle = engine::Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
    const float radius = engine::Random::Range(6.0f, 14.0f);
    o->transform()->SetPosition(gm_->Hero->position() + engine::Vector3(radius * std::cos(angle), 0, radius * std::sin(angle)));
    auto* enemy = o->GetComponent<Enemy>();
    if (enemy == nullptr) return {};
    enemy->Setup(BattleSide::Enemy, gm_->bc, false, 1);
    enemy->BattleStart();
    return engine::Ref<Unit>(enemy);
  }

  const int enemies_;
  test::TempDir dir_{"varnok-bench"};
  std::shared_ptr<engine::FakeClock> clock_ = std::make_shared<engine::FakeClock>();
  GameApp game_;
  GameManager* gm_ = nullptr;
  std::vector<engine::Ref<Unit>> crowd_;
  int replaced_ = 0;
};

void BM_BattleFrameEveryPerk(benchmark::State& state) {
  PerkBattle battle(static_cast<int>(state.range(0)), state);
  const int replacedBefore = battle.Replaced();
  for (auto _ : state) battle.Frame();
  state.counters["enemies"] = battle.Alive();
  state.counters["replaced"] = battle.Replaced() - replacedBefore;
  state.counters["heroDamage"] = battle.Damage("hero");
}

BENCHMARK(BM_BattleFrameEveryPerk)->Arg(100)->Arg(300)->Arg(1000)->Iterations(kFramesPerRun)->Unit(benchmark::kMillisecond);

}  // namespace
