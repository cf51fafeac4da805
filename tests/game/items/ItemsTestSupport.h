#pragma once
// Shared pieces of the item and upgrade tests: the types registered, configuration loaded
// from JSON text, a live saved game with the player's wallet, and a battle of our own (a
// hero, a session, a controller and its Core) standing in for the game-flow manager's.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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
#include "game/battle/BattleSession.h"
#include "game/battle/units/BattleController.h"
#include "game/battle/units/Unit.h"
#include "game/core/CoreTypes.h"
#include "game/core/PlayerHolder.h"
#include "game/items/ItemContent.h"
#include "game/items/ItemTypes.h"
#include "game/items/RunningBattle.h"
#include "game/items/UpgradeButtons.h"
#include "game/items/UpgradeData.h"
#include "tests/game/core/SaveFixture.h"

namespace varnok::test {

using Json = nlohmann::json;
using Files = std::vector<std::pair<std::string, std::string>>;

inline void RegisterItemTestTypes() {
  engine::RegisterEngineTypes();
  RegisterCoreTypes();
  RegisterItemTypes();
}

// The 17 rows every upgrades configuration needs, named after their stats, unlocked on
// start, default prices, value 0 + 1 per level; `tweak` edits a row before it is written.
inline Json UpgradeRows(const std::function<void(StatType, Json&)>& tweak = {}) {
  Json rows = Json::array();
  for (const UpgradeButtonSlot& slot : kUpgradeButtons) {
    Json row = {{"name", StatTypeName(slot.type)}, {"_statType", StatTypeName(slot.type)},
                {"displayName", StatTypeName(slot.type)}, {"_isUnlockedOnStart", true},
                {"valueBase", 0}, {"valueStep", 1}};
    if (tweak) tweak(slot.type, row);
    rows.push_back(std::move(row));
  }
  return {{"$type", "UpgradesConfig"}, {"Upgrades", {{"upgradeData", rows}}}};
}

// A small item world: three rarities (common → rare → epic, MaxLevel 5, 5 and 8), a cost
// table of 7 prices, six slots, and the items and sets the test adds.
inline Json RarityLadder() {
  auto stats = [](float scale) {
    return Json::array({{{"Type", "BonusDamage"}, {"start", 10 * scale}, {"end", 20 * scale}},
                        {{"Type", "MaxHp"}, {"start", 100 * scale}, {"end", 200 * scale}},
                        {{"Type", "AttackSpeed"}, {"start", 0.1 * scale}, {"end", 0.2 * scale}}});
  };
  Json costs = Json::array();
  for (int i = 0; i < 7; ++i) costs.push_back({{"Gems", 100 * (i + 1)}, {"TokensCount", i + 1}, {"Level", i}});
  return {{"$type", "ItemRarityConfig"},
          {"RarityDatas",
           {{{"Id", "common"}, {"Color", "#B0B0B0FF"}, {"MaxLevel", 5}, {"Stats", stats(1)}},
            {{"Id", "rare"}, {"Color", "#3080FFFF"}, {"MaxLevel", 5}, {"Stats", stats(2)}},
            {{"Id", "epic"}, {"Color", "#A040FFFF"}, {"MaxLevel", 8}, {"Stats", stats(4)}}}},
          {"Costs", costs}};
}

inline Json Slots() {
  Json slots = Json::array();
  for (const char* slot : {"weapon", "armor", "accesory", "helmet", "backpack", "boots"})
    slots.push_back({{"slot", slot}, {"spriteIndex", 10}});
  return slots;
}

inline Json ItemDef(const std::string& id, const std::string& slot, const std::string& stat,
                    const std::string& start = "common", const std::string& max = "epic") {
  return {{"Id", id},        {"Slot", slot},  {"StatType", stat},         {"RarityTypeStart", start},
          {"RarityMax", max}, {"RarityStart", start}, {"PerkRarityTypeStart", start}};
}

inline Files ItemFiles(Json items, Json sets = Json::array()) {
  return {{"items/items", Json{{"$type", "ItemsConfig"}, {"Items", std::move(items)}}.dump()},
          {"items/rarities", RarityLadder().dump()},
          {"items/sets", Json{{"$type", "ItemSetsConfig"}, {"Sets", std::move(sets)}}.dump()},
          {"items/content", Json{{"$type", "ItemContent"},
                                 {"ItemsConfig", {{"$ref", "items/items"}}},
                                 {"ItemRarityConfig", {{"$ref", "items/rarities"}}},
                                 {"ItemSetsConfig", {{"$ref", "items/sets"}}},
                                 {"itemSlotData", Slots()}}
                                .dump()}};
}

// Every JSON file under the given folders of the game's assets, named as the game names them.
inline Files AssetFiles(std::initializer_list<const char*> folders) {
  Files files;
  const std::filesystem::path root(VARNOK_ASSETS_DIR);
  for (const char* folder : folders) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
      if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      files.emplace_back(std::filesystem::relative(entry.path(), root).replace_extension().generic_string(), text.str());
    }
  }
  return files;
}

// Loads `files`; the test fails with the report when they do not load cleanly.
inline std::unique_ptr<engine::AssetDatabase> LoadAssets(const Files& files) {
  RegisterItemTestTypes();
  auto db = std::make_unique<engine::AssetDatabase>();
  EXPECT_TRUE(db->LoadFromMemory(files)) << db->ErrorReport();
  return db;
}

inline std::string LoadErrors(const Files& files) {
  RegisterItemTestTypes();
  engine::AssetDatabase db;
  db.LoadFromMemory(files);
  return db.ErrorReport();
}

// The battle the upgrades and item perks see.
class FakeBattle : public RunningBattle {
 public:
  Unit* Hero() const override { return hero.get(); }
  BattleSession* Session() const override { return session.get(); }
  BattleController* Controller() const override { return bc.get(); }
  int CoreCurrency() const override { return core; }
  void SetCoreCurrency(int value) override {
    core = value;
    OnCoreChange.Invoke();
  }
  engine::Subscription SubscribeCoreCurrency(std::function<void()> onChange) override {
    return OnCoreChange.Subscribe(std::move(onChange));
  }
  void AfterSessionUpgrade() override { ++afterUpgradeCalls; }
  ProgressReading Progress() const override { return {}; }
  float Timer() const override { return 0; }

  engine::Ref<Unit> hero;
  std::shared_ptr<BattleSession> session;
  std::shared_ptr<BattleController> bc;
  int core = 0;
  int afterUpgradeCalls = 0;
  engine::Event<> OnCoreChange;
};

// A live saved game (in a temporary store), the player's wallet over it, and optionally
// a battle, item content and upgrades installed for the code under test.
class ItemsFixture : public SaveFixture {
 protected:
  ItemsFixture() {
    RegisterItemTestTypes();
    PlayerHolder::Reset();
  }
  ~ItemsFixture() override {
    RunningBattle::Install(nullptr);
    ItemContent::SetCurrent(nullptr);
    UpgradesConfig::SetCurrent(nullptr);
    PlayerHolder::Reset();
  }

  GameState& State() { return GameStateManager::GameState(); }
  CurrencyHolder& Wallet() { return PlayerHolder::Instance().CurrencyHolder(); }

  void UseUpgrades(const Json& config) {
    upgradeAssets = LoadAssets({{UpgradesConfig::kPath, config.dump()}});
    UpgradesConfig::SetCurrent(upgradeAssets->Get<UpgradesConfig>(UpgradesConfig::kPath));
  }
  const UpgradeData& Row(StatType type) { return *UpgradesConfig::Current()->Upgrades[type]; }

  void UseItems(Json items, Json sets = Json::array()) {
    itemAssets = LoadAssets(ItemFiles(std::move(items), std::move(sets)));
    ItemContent::SetCurrent(itemAssets->Get<ItemContent>(ItemContent::kPath));
  }

  // A running battle with a hero of `stats` at full health.
  FakeBattle& StartBattle(std::vector<StatData> stats = {{StatType::MaxHp, 100}}) {
    battle = std::make_shared<FakeBattle>();
    battle->bc = std::make_shared<BattleController>(std::make_shared<UnitSettings>());
    battle->session = std::make_shared<BattleSession>(std::make_shared<BattleSessionState>(), noPerks,
                                                      std::vector<std::shared_ptr<APerk>>{});
    engine::GameObject* heroObject = engine::GameObject::Create("Hero");
    Unit* hero = heroObject->AddComponent<Unit>();
    hero->_statDatas = std::move(stats);
    hero->Setup(BattleSide::Friend, battle->bc, false, 1);
    battle->hero = hero;
    RunningBattle::Install(battle);
    return *battle;
  }

  std::unique_ptr<engine::AssetDatabase> upgradeAssets;
  std::unique_ptr<engine::AssetDatabase> itemAssets;
  engine::AssetDatabase noPerks;
  std::shared_ptr<FakeBattle> battle;
};

}  // namespace varnok::test
