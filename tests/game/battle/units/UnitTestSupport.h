#pragma once
// A battle on a fake clock for the unit tests: a top-down main camera like the game's, a
// battle controller with plain settings, units made in code or from the game's own unit
// templates (assets/units), and the fly texts the controller raised.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"
#include "engine/templates/Template.h"
#include "game/battle/units/BattleController.h"
#include "game/battle/units/Enemy.h"
#include "game/battle/units/Unit.h"
#include "game/battle/units/UnitTypes.h"
#include "game/core/CoreTypes.h"
#include "tests/support/EngineFixture.h"

namespace varnok::test {

class BattleFixture : public EngineFixture {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  BattleFixture() {
    engine::RegisterEngineTypes();
    engine::RegisterRenderTypes();
    RegisterCoreTypes();
    RegisterBattleUnitTypes();
    engine::Random::InitState(20240611);

    // As the main scene has it: 30 above the ground looking straight down, 12 units up and
    // down from the centre, 6.75 left and right on a portrait screen.
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 30, 0});
    cam->transform()->SetRotation(engine::Quaternion::Euler(90, 0, 0));
    cam->AddComponent<engine::Camera>()->orthographicSize = 12;

    bc = std::make_shared<BattleController>(std::make_shared<UnitSettings>());
    flyTexts_ = bc->OnFlyText.Subscribe([this](const FlyTextRequest& t) { texts.push_back(t); });
  }
  ~BattleFixture() override { engine::SetTemplateDatabase(nullptr); }

  // A unit made in code: no model, no abilities, only the given stats.
  template <class T = Unit>
  T* MakeUnit(BattleSide side, std::vector<StatData> stats, engine::Vector3 at = {}, bool boss = false) {
    engine::GameObject* o = engine::GameObject::Create(side == BattleSide::Friend ? "Hero" : "Enemy");
    o->transform()->SetPosition(at);
    T* unit = o->AddComponent<T>();
    unit->_statDatas = std::move(stats);
    unit->Setup(side, bc, boss, 1);
    return unit;
  }

  // The game's unit templates under "units/...", as the game names them.
  void LoadUnitAssets() {
    std::vector<std::pair<std::string, std::string>> files;
    const std::filesystem::path root = std::filesystem::path(VARNOK_ASSETS_DIR) / "units";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      std::string path = "units/" + std::filesystem::relative(entry.path(), root).replace_extension().generic_string();
      files.emplace_back(std::move(path), text.str());
    }
    ASSERT_TRUE(assets.LoadFromMemory(files)) << assets.ErrorReport();
    engine::SetTemplateDatabase(&assets);
  }

  // A unit from a template, set up in the battle but not started; `edit` may change its
  // base stats first, as the spawner does.
  template <class T = Unit>
  T* Spawn(const std::string& path, BattleSide side, engine::Vector3 at, std::function<void(T&)> edit = {}) {
    auto tmpl = assets.GetRaw(path);
    EXPECT_TRUE(tmpl) << path;
    if (!tmpl) return nullptr;
    engine::GameObject* o = engine::Instantiate(*tmpl);
    EXPECT_NE(o, nullptr) << path;
    if (o == nullptr) return nullptr;
    o->transform()->SetPosition(at);
    T* unit = o->GetComponent<T>();
    EXPECT_NE(unit, nullptr) << path;
    if (unit == nullptr) return nullptr;
    if (edit) edit(*unit);
    unit->Setup(side, bc, false, 1);
    return unit;
  }

  // The tower's trigger volume around the origin, where enemies learn they arrived.
  engine::GameObject* MakeTower(float radius = 1.5f) {
    engine::GameObject* tower = engine::GameObject::Create("Tower");
    tower->SetLayer(engine::Layers::NameToLayer("Tower"));
    auto* volume = tower->AddComponent<engine::SphereCollider>();
    volume->isTrigger = true;
    volume->radius = radius;
    return tower;
  }

  std::shared_ptr<BattleController> bc;
  std::vector<FlyTextRequest> texts;
  engine::AssetDatabase assets;

 private:
  engine::ScopedSubscription flyTexts_;
};

}  // namespace varnok::test
