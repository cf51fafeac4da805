#pragma once
// The live battle of the perk tests with the circular saw, drone, super drone and fire line
// content added: their perk assets and templates come from assets/perks, loaded with the
// rest, so a test takes a perk by its asset path and applies it as the perk choice does.
// The screen shows about 3 units left and right of the hero and 4.5 up and down: enemies
// a perk should see stand within that.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/EffectRecorder.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "game/GameModule.h"
#include "game/perks/PerkTypes.h"
#include "game/perks/PerkTypesB.h"
#include "tests/game/perks/ContractTest.h"

namespace varnok::test {

class PerksBTest : public PerkBattleTest {
 protected:
  void SetUp() override {
    RegisterGameTypes();
    PerkBattleTest::SetUp();
    RegisterPerkTypesB();
  }

  // The battle of PerkBattleTest, with this content.
  void StartBattleB(uint32_t seed = 4242) {
    DriverOptions options;
    options.seed = seed;
    options.assetsDir = ContentDir();
    driver = std::make_unique<GameDriver>(options);
    ASSERT_TRUE(driver->booted()) << driver->game().errorReport();
    for (int i = 0; i < 30 && !Gm().bc; ++i) driver->Step(kDt);
    ASSERT_NE(Gm().bc, nullptr) << "no battle started";
    ASSERT_NE(Gm().Hero.get(), nullptr);
    Gm().Hero->StopAI();
    // Known hero numbers (this content has no upgrades), with no critical roll.
    heroStats = Gm().Hero->CurrentStats;
    heroStats[StatType::Range] = kHeroRange;
    heroStats[StatType::BonusDamage] = kHeroBonusDamage;
    heroStats[StatType::CriticalDamageChance] = 0;
    Gm().Hero->CurrentStats = heroStats;
    DropWaveEnemies();
  }
  // The hero's range from now on, also after the stat rebuild of the next perk taken.
  void SetHeroRange(float range) {
    heroStats[StatType::Range] = range;
    HeroUnit().CurrentStats[StatType::Range] = range;
  }

  template <class T>
  std::shared_ptr<T> PerkAt(const std::string& path) {
    std::shared_ptr<T> perk = driver->game().assets().Get<T>(path);
    EXPECT_NE(perk, nullptr) << path;
    return perk;
  }
  // Taken as the perk choice takes it: recorded in the session, applied, stats recomputed.
  template <class T>
  std::shared_ptr<T> Take(const std::string& path) {
    std::shared_ptr<T> perk = PerkAt<T>(path);
    if (perk) Gm().AddPerk(perk);
    // The stat rebuild after a perk knows no upgrades here: the test's numbers stand.
    HeroUnit().CurrentStats = heroStats;
    return perk;
  }
  template <class R>
  R* RuntimeOf(const APerk& perk) {
    return Gm().Session ? Gm().Session->Runtimes().Find<R>(perk) : nullptr;
  }

  // An enemy that walks into trigger volumes (the fire line) as the test moves it.
  Unit* PlaceWalker(engine::Vector3 offset, float hp = 1000) {
    Unit* unit = PlaceEnemy(offset, hp);
    unit->gameObject()->AddComponent<engine::SphereCollider>()->radius = 0.3f;
    return unit;
  }
  void MoveTo(Unit* unit, engine::Vector3 offset) { unit->transform()->SetPosition(HeroPos() + offset); }

  // Plays of effects whose object path contains `name` ("SawHit(Clone)").
  size_t EffectPlays(const std::string& name) {
    size_t plays = 0;
    if (engine::EffectRecorder* recorder = engine::EffectRecorder::Get())
      for (const engine::EffectRecord& record : recorder->records())
        if (record.path.find(name) != std::string::npos) ++plays;
    return plays;
  }

  Stats heroStats;

  // PerkBattleTest's content with this family's perk folders beside the others.
  static const std::filesystem::path& ContentDir() {
    static TempDir dir("varnok-perksb-assets");
    static bool made = false;
    if (made) return dir.path();
    std::filesystem::copy(AssetsDir(), dir.path(), std::filesystem::copy_options::recursive);
    const std::filesystem::path source = std::filesystem::path(VARNOK_ASSETS_DIR) / "perks";
    std::filesystem::create_directories(dir.path() / "perks");
    for (const char* kind : {"saw", "drones", "superdrone", "fireline"})
      std::filesystem::copy(source / kind, dir.path() / "perks" / kind, std::filesystem::copy_options::recursive);
    // No regular wave enemies: taken away before every frame they would still live through
    // the frame they spawn in, right by the tower, where the saw and the drones would meet
    // them. The bosses stay (the first is far beyond any test), so waves end as they do.
    Edit(dir.path() / "battle" / "levels.json", [](nlohmann::ordered_json& config) {
      for (auto& level : config["Levels"]) level["SpawnData"] = nlohmann::ordered_json::array();
    });
    made = true;
    return dir.path();
  }
};

}  // namespace varnok::test
