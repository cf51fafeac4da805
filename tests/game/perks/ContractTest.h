#pragma once
// A live battle for the perk tests: the game booted headless (seeded) from a copy of the
// battle's part of the content with the level and hero perk lists emptied, straight into
// the tutorial battle. The hero stands still (its AI stopped) so only perks deal damage;
// the waves' own enemies are taken away each frame, and the test places its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/fx/Effect.h"
#include "engine/fx/EffectRecorder.h"
#include "engine/templates/Template.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "game/battle/BattleSession.h"
#include "game/battle/flow/AssetsManager.h"
#include "game/battle/flow/BattleScreens.h"
#include "game/battle/flow/BattleServices.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/flow/Level.h"
#include "game/battle/units/BattleController.h"
#include "game/battle/units/Enemy.h"
#include "game/battle/units/Unit.h"
#include "game/core/GameStateManager.h"
#include "game/core/PlayerHolder.h"
#include "game/perks/PerkTypes.h"
#include "tests/support/GameDriver.h"
#include "tests/support/TempDir.h"

namespace varnok::test {

class PerkBattleTest : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.0f / 60.0f;
  static constexpr float kHeroRange = 8;
  static constexpr float kHeroBonusDamage = 10;

  void SetUp() override {
    RegisterPerkTypes();
    GameStateManager::Unload();
    PlayerHolder::Reset();
    AssetsManager::Reset();
    BattleServices::Current() = BattleServices{};
    BattleScreens::Install(nullptr);
    log = std::make_unique<engine::LogCapture>();
  }
  void TearDown() override {
    driver.reset();
    GameStateManager::Unload();
    PlayerHolder::Reset();
    AssetsManager::Reset();
  }

  // Boots into the tutorial battle and stops the hero's own shooting.
  void StartBattle(uint32_t seed = 4242) {
    DriverOptions options;
    options.seed = seed;
    options.assetsDir = AssetsDir();
    driver = std::make_unique<GameDriver>(options);
    ASSERT_TRUE(driver->booted());
    for (int i = 0; i < 30 && !Gm().bc; ++i) driver->Step(kDt);
    ASSERT_NE(Gm().bc, nullptr) << "no battle started";
    ASSERT_NE(Gm().Hero.get(), nullptr);
    Gm().Hero->StopAI();
    // Known hero numbers (this content has no upgrades); hits land for what the perk
    // says, with no critical roll.
    Stats& stats = Gm().Hero->CurrentStats;
    stats[StatType::Range] = kHeroRange;
    stats[StatType::BonusDamage] = kHeroBonusDamage;
    stats[StatType::CriticalDamageChance] = 0;
    DropWaveEnemies();
  }

  GameManager& Gm() { return *GameManager::Instance(); }
  BattleController& Bc() { return *Gm().bc; }
  Unit& HeroUnit() { return *Gm().Hero; }
  engine::Vector3 HeroPos() { return Gm().Hero->position(); }

  // A still enemy of the test at `offset` from the hero, with `hp` health and no defence.
  Unit* PlaceEnemy(engine::Vector3 offset, float hp = 1000) {
    engine::GameObject* o = engine::GameObject::Create("TestEnemy", Gm().UnitHolder());
    o->transform()->SetPosition(HeroPos() + offset);
    auto* unit = o->AddComponent<Enemy>();
    unit->_statDatas = {{StatType::MaxHp, hp}};
    unit->Setup(BattleSide::Enemy, Gm().bc, false, 1);
    placed.emplace_back(unit);
    return unit;
  }

  // Frames of the battle; the waves' enemies never get in the way.
  void Step(int frames = 1, float dt = kDt) {
    for (int i = 0; i < frames; ++i) {
      DropWaveEnemies();
      driver->Step(dt);
    }
  }
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kDt + 0.5f)); }

  void DropWaveEnemies() {
    if (!Gm().bc) return;
    UnitList enemies = Bc().GetEnemyAll(BattleSide::Friend);
    for (Unit* unit : enemies) {
      bool mine = false;
      for (const auto& p : placed) mine = mine || p.get() == unit;
      if (mine) continue;
      engine::Destroy(unit->gameObject());
      Bc().RemoveUnit(*unit);
    }
  }

  // One of this content's templates ("perks/lightning/bolt").
  engine::TemplateRef Template(const std::string& path) { return driver->game().assets().GetRaw(path); }
  // Live effects of a type ("LineEffect"), as the window would draw them now.
  static int LiveEffects(std::string_view type) {
    int count = 0;
    if (engine::EffectRecorder* recorder = engine::EffectRecorder::Get())
      for (engine::Effect* effect : recorder->LiveEffects()) count += effect->TypeName() == type ? 1 : 0;
    return count;
  }
  static uint64_t Played(std::string_view type) {
    engine::EffectRecorder* recorder = engine::EffectRecorder::Get();
    return recorder ? recorder->Total(type) : 0;
  }

  // Errors logged so far, but for the screens this content leaves out ("screen X not built").
  std::string UnexpectedErrors() const {
    std::string text;
    for (const auto& record : log->Records())
      if (record.level == engine::LogLevel::Error && record.text.find("not built") == std::string::npos)
        text += record.text + "\n";
    return text;
  }

  float Damage(const std::string& source) { return Gm().bc ? Bc().DamageStat[source] : 0; }
  static float Lost(const Unit* unit) { return unit->MaxHp() - unit->HPTotal(); }

  // The battle's content with no perk in any list, so a level-up offers nothing the test
  // did not put there; this binary's own perk assets (assets/perks) come along.
  static const std::filesystem::path& AssetsDir() {
    static TempDir dir("varnok-perk-assets");
    static bool made = false;
    if (made) return dir.path();
    const std::filesystem::path source = VARNOK_ASSETS_DIR;
    std::filesystem::copy(source / "Settings.json", dir.path() / "Settings.json");
    for (const char* part : {"battle", "units", "services", "shop", "scenes"})
      std::filesystem::copy(source / part, dir.path() / part, std::filesystem::copy_options::recursive);
    // The simulator's scene names perks this content leaves out.
    std::filesystem::remove(dir.path() / "scenes" / "simulator.json");
    std::filesystem::create_directories(dir.path() / "perks");
    for (const char* kind : {"stats", "lightning", "meteor", "ricochet"})
      if (std::filesystem::exists(source / "perks" / kind))
        std::filesystem::copy(source / "perks" / kind, dir.path() / "perks" / kind,
                              std::filesystem::copy_options::recursive);
    Edit(dir.path() / "Settings.json", [](nlohmann::ordered_json& s) { s["Perks"] = nlohmann::ordered_json::array(); });
    Edit(dir.path() / "battle" / "heroes.json", [](nlohmann::ordered_json& h) {
      for (auto& info : h["infos"]) info.erase("perks");
    });
    for (const auto& entry : std::filesystem::directory_iterator(dir.path() / "battle" / "levels"))
      Edit(entry.path(), [](nlohmann::ordered_json& level) {
        for (auto& c : level["components"])
          if (c.value("$type", std::string()) == "Level") {
            c.erase("_perks");
            c.erase("_conditionPerks");
          }
      });
    Edit(dir.path() / "scenes" / "main.json", [](nlohmann::ordered_json& scene) {
      nlohmann::ordered_json kept = nlohmann::ordered_json::array();
      for (const auto& child : scene["children"]) {
        const std::string name = child.value("name", std::string());
        if (name == "Main Camera" || name == "World" || name == "RoadLevel" || name == "GameManager")
          kept.push_back(child);
      }
      scene["children"] = kept;
    });
    made = true;
    return dir.path();
  }

  template <class F>
  static void Edit(const std::filesystem::path& path, F edit) {
    std::ifstream in(path);
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(in);
    in.close();
    edit(json);
    std::ofstream(path) << json.dump(2);
  }

  std::unique_ptr<GameDriver> driver;
  std::unique_ptr<engine::LogCapture> log;
  std::vector<engine::Ref<Unit>> placed;
};

}  // namespace varnok::test
