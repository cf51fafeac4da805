// One battle frame with the game's own unit templates: the archer at the tower shooting
// arcing arrows, and 100, 300, 1,000 or 3,000 enemies of every kind walking in from a
// ring, healing, spitting and striking the tower. Enemies are made too tough to die, so
// the field keeps its size for the whole run; each run steps 10 s of battle after a
// warm-up second. Read the time per frame (target: the 1,000 frame at most 10 × the 100
// one). The 3,000 crowd shows how the cost per enemy grows once the crowd no longer fits
// the core's own cache.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/templates/Template.h"
#include "game/battle/units/BattleController.h"
#include "game/battle/units/Enemy.h"
#include "game/GameModule.h"
#include "game/battle/units/Projectile.h"

namespace {

using namespace varnok;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesPerRun = 600;

engine::AssetDatabase& UnitAssets() {
  static engine::AssetDatabase assets;
  static bool loaded = false;
  if (!loaded) {
    RegisterGameTypes();  // the hero's templates use the aim controller of the road types too
    std::vector<std::pair<std::string, std::string>> files;
    const std::filesystem::path root = std::filesystem::path(VARNOK_ASSETS_DIR) / "units";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      files.emplace_back("units/" + std::filesystem::relative(entry.path(), root).replace_extension().generic_string(),
                         text.str());
    }
    if (!assets.LoadFromMemory(files)) engine::LogError("battle_frame: {}", assets.ErrorReport());
    loaded = true;
  }
  engine::SetTemplateDatabase(&assets);
  return assets;
}

// A battle on a fake clock, built once per benchmark run.
struct Battle {
  std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>();
  std::unique_ptr<engine::Engine> eng;
  std::shared_ptr<BattleController> bc;

  explicit Battle(int enemies) {
    engine::AssetDatabase& assets = UnitAssets();
    eng = std::make_unique<engine::Engine>(engine::EngineOptions{clock, std::make_shared<engine::FakeCalendar>()});
    engine::Random::InitState(42);

    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 30, 0});
    cam->transform()->SetRotation(engine::Quaternion::Euler(90, 0, 0));
    cam->AddComponent<engine::Camera>()->orthographicSize = 12;

    engine::GameObject* tower = engine::GameObject::Create("Tower");
    tower->SetLayer(engine::Layers::NameToLayer("Tower"));
    auto* volume = tower->AddComponent<engine::SphereCollider>();
    volume->isTrigger = true;
    volume->radius = 1.5f;

    bc = std::make_shared<BattleController>(std::make_shared<UnitSettings>());
    engine::GameObject* heroObject = engine::Instantiate(*assets.GetRaw("units/heroes/archer"));
    Unit* hero = heroObject->GetComponent<Unit>();
    hero->BaseStats()[StatType::MaxHp] = 1e9f;
    hero->Setup(BattleSide::Friend, bc, false, 1);
    hero->BattleStart();

    const char* kinds[] = {"units/enemies/grunt",   "units/enemies/runner", "units/enemies/brute",
                           "units/enemies/healer",  "units/enemies/spitter", "units/enemies/swarm",
                           "units/enemies/swarm",   "units/enemies/grunt"};
    for (int i = 0; i < enemies; ++i) {
      engine::GameObject* o = engine::Instantiate(*assets.GetRaw(kinds[i % 8]));
      const float angle = engine::Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
      const float radius = engine::Random::Range(5.0f, 14.0f);
      o->transform()->SetPosition({radius * std::cos(angle), 0, radius * std::sin(angle)});
      auto* enemy = o->GetComponent<Enemy>();
      enemy->BaseStats()[StatType::MaxHp] = 1e6f;  // the field keeps its size
      enemy->Setup(BattleSide::Enemy, bc, false, 1);
      enemy->BattleStart();
    }
    Step(60);  // first frames: Start calls and the first walk orders
  }
  ~Battle() {
    eng->scene().DestroyAll();
    engine::SetTemplateDatabase(nullptr);
  }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) eng->Step(kFrame);
  }
};

void BM_BattleFrame(benchmark::State& state) {
  const int enemies = static_cast<int>(state.range(0));
  Battle battle(enemies);
  for (auto _ : state) battle.Step(1);
  state.counters["enemies"] = battle.bc->CountAlive(BattleSide::Enemy);
  state.counters["projectiles"] = static_cast<double>(battle.eng->scene().FindObjectsOfType<Projectile>().size());
  state.counters["heroDamage"] = battle.bc->DamageStat["hero"];
}

BENCHMARK(BM_BattleFrame)->Arg(100)->Arg(300)->Arg(1000)->Arg(3000)->Iterations(kFramesPerRun)->Unit(benchmark::kMicrosecond);

}  // namespace
