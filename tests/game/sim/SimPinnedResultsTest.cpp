// Pins what simulated battles come to for a few seeds, so that work on the simulator's speed
// is checked against the results it gave before, bit for bit, rather than assumed to keep
// them. The battles use the perk assets of the default content (every line with a twin);
// re-tuning one of those perks changes the pinned figures, and they are then pinned anew:
// the message of a failure prints the figures the run came to.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/templates/Template.h"
#include "game/GameModule.h"
#include "game/core/GameSettings.h"
#include "game/perks/APerk.h"
#include "game/sim/SimBattle.h"
#include "tests/support/SimFixture.h"

namespace varnok {
namespace {

// FNV-1a over the bits of what is fed in.
class Fingerprint {
 public:
  void Add(uint64_t value) {
    for (int i = 0; i < 8; ++i) {
      hash_ ^= (value >> (8 * i)) & 0xFF;
      hash_ *= 0x100000001b3ull;
    }
  }
  void Add(float value) { Add(uint64_t(std::bit_cast<uint32_t>(value))); }
  void Add(int value) { Add(uint64_t(uint32_t(value))); }
  void Add(std::string_view text) {
    for (const char c : text) Add(uint64_t(uint8_t(c)));
    Add(uint64_t(text.size()));
  }
  void Add(engine::Vector3 v) {
    Add(v.x);
    Add(v.y);
    Add(v.z);
  }
  uint64_t Value() const { return hash_; }

 private:
  uint64_t hash_ = 0xcbf29ce484222325ull;
};

uint64_t FingerprintOf(const SimResult& result) {
  Fingerprint print;
  print.Add(result.id);
  print.Add(int(result.IsWin));
  print.Add(int(result.failed));
  print.Add(result.battleTime);
  print.Add(uint64_t(result.steps));
  print.Add(result.heroHp);
  print.Add(result.lowestHpShare);
  print.Add(result.kills);
  print.Add(result.coreCurrency);
  print.Add(result.exp);
  print.Add(result.heroLevel);
  for (const SimUpgradeRecord& upgrade : result.upgrades) {
    print.Add(int(upgrade.statType));
    print.Add(upgrade.before);
    print.Add(upgrade.after);
  }
  for (const std::string& perk : result.perks) print.Add(perk);
  print.Add(result.randomState);
  return print.Value();
}

std::string Describe(const SimResult& result) {
  std::string perks;
  for (const std::string& perk : result.perks) perks += (perks.empty() ? "" : ", ") + perk;
  return fmt::format("win {} failed {} time {} steps {} hp {} lowest {} kills {} core {} exp {} level {} upgrades {} "
                     "random {} perks [{}]",
                     result.IsWin, result.failed, result.battleTime, result.steps, result.heroHp, result.lowestHpShare,
                     result.kills, result.coreCurrency, result.exp, result.heroLevel, result.upgrades.size(),
                     result.randomState, perks);
}

class SimPinnedResultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterGameTypes();
    db.LoadDirectory(VARNOK_ASSETS_DIR);
    ASSERT_TRUE(db.Ok());
    engine::SetTemplateDatabase(&db);
  }
  void TearDown() override { engine::SetTemplateDatabase(nullptr); }

  // Every perk of the content that has a twin, by path, and the numbers each prepares.
  void OfferEveryTwin(SimSetup& setup) {
    for (const auto& [path, perk] : db.All<APerk>()) {
      if (!path.starts_with("perks/")) continue;
      const auto extra = perk->GetSimExtraData();
      try {
        perk->CreateSimImpl(extra);
      } catch (const PerkSimNotImplemented&) {
        continue;
      }
      setup.perks.push_back(perk);
      setup.perkExtraData[perk.get()] = extra;
    }
  }

  engine::AssetDatabase db;
};

// Whole battles through Start: the hero levels up often, takes perks of every family
// (preferred lines first, then uniform picks), buys upgrades and meets a boss.
TEST_F(SimPinnedResultsTest, WholeBattlesComeToTheirPinnedOutcomes) {
  LevelInfo info;
  info.SpawnCount.push_back({{0, 40}, 12});
  info.SpawnCount.push_back({{40, 1000}, 24});
  info.SpawnData.push_back({{0, 1000}, {}, test::SimUnit(30, 1, 1.4f, 3, 3), 3, 0});
  info.SpawnData.push_back({{20, 1000}, {}, test::SimUnit(120, 3, 0.9f, 8, 6), 1, 4});
  info.SpawnBossData.push_back({45, {}, test::SimUnit(2500, 8, 0.7f, 40, 30), false, true});
  info.SpawnBossData.push_back({90, {}, test::SimUnit(5000, 12, 0.7f, 60, 50), true, false});
  SimLevel level;
  for (int i = 0; i < 12; ++i) level.Spawners.push_back({float(i) - 6, 0, 11 + float(i % 3)});
  level.spawnMults.push_back({{0, 60}, 1});
  level.spawnMults.push_back({{60, 100000}, 1.5f});
  level.levelInfo = &info;

  UpgradesList rows;
  for (const StatType stat : {StatType::BonusDamage, StatType::AttackSpeed, StatType::MaxHp}) {
    UpgradeData row;
    row._statType = stat;
    row.valueBase = stat == StatType::MaxHp ? 50 : 0;
    row.valueStep = stat == StatType::AttackSpeed ? 0.1f : 2;
    row.coreCurrencyCostBase = 8;
    rows.upgradeData.push_back(row);
  }
  GameSettings settings;
  settings.baseLevelExp = 12;
  settings.baseLevelExpMult = 1.15f;
  settings.perkWeightByLevel = {3, 2, 2, 1, 1};
  settings.perkGroupInfo.clear();

  SimSetup setup;
  setup.settings = &settings;
  setup.upgrades = &rows;
  setup.startUpgrades = {{StatType::BonusDamage, 1, 0.6f}, {StatType::AttackSpeed, 0, 0.5f}, {StatType::MaxHp, 0, 1}};
  setup.heroStats = {{StatType::MaxHp, 700},          {StatType::AttackSpeed, 1.5f},
                     {StatType::BonusDamage, 6},      {StatType::Range, 8},
                     {StatType::RegenHp, 4},          {StatType::CriticalDamageChance, 15},
                     {StatType::CriticalDamageMultiplier, 2}};
  OfferEveryTwin(setup);
  ASSERT_GE(setup.perks.size(), 20u);
  for (const char* path : {"perks/turret/turret_1", "perks/lightning/lightning_1", "perks/mines/mine_1"})
    setup.prefferPerks.push_back(db.Get<APerk>(path));

  struct Pin {
    int seed;
    uint64_t fingerprint;
  };
  const Pin pins[] = {{11, 0x2d2031a1b1dc87d6},
                      {2024, 0x0b1948ce55efccf3},
                      {-77, 0x4823d7b25dfbfd82},
                      {987654321, 0xdc36aae81ba403b9}};
  for (const Pin& pin : pins) {
    SimBattle battle(level, setup, pin.seed, pin.seed);
    const SimResult result = battle.Start();
    EXPECT_GE(result.perks.size(), 3u) << "seed " << pin.seed;
    EXPECT_EQ(FingerprintOf(result), pin.fingerprint)
        << fmt::format("seed {}: fingerprint 0x{:016x}, {}", pin.seed, FingerprintOf(result), Describe(result));
  }
}

// Every twin at work at once from the first step on a crowd that keeps its size: after each
// step the hero, the generator and every living enemy (slot, health, position) go into one
// fingerprint, so a change of any hit, draw or step order shows at once.
TEST_F(SimPinnedResultsTest, EveryTwinAtWorkTracesItsPinnedSteps) {
  LevelInfo info;
  info.SpawnCount.push_back({{0, 100000}, 20});
  info.SpawnData.push_back({{0, 100000}, {}, test::SimUnit(60, 1, 1.2f, 1, 1), 1, 0});
  info.SpawnBossData.push_back({100000, {}, test::SimUnit(60, 1, 1.2f), false, false});
  SimLevel level;
  for (int i = 0; i < 10; ++i) level.Spawners.push_back({float(i) - 5, 0, 10});
  level.spawnMults.push_back({{0, 1000000}, 1});
  level.levelInfo = &info;
  SimSetup setup;
  setup.baseLevelExp = 1000000000;  // the twins applied here are all there is
  setup.heroStats = {{StatType::MaxHp, 1e9f}, {StatType::AttackSpeed, 2}, {StatType::BonusDamage, 4},
                     {StatType::Range, 9}, {StatType::CriticalDamageChance, 20}, {StatType::CriticalDamageMultiplier, 2}};

  struct Pin {
    int seed;
    uint64_t fingerprint;
  };
  const Pin pins[] = {{9, 0x6f7b09dd65d7c295}, {31337, 0xb49f473da3d574f7}};
  for (const Pin& pin : pins) {
    SimBattle battle(level, setup, 0, pin.seed);
    battle.Begin();
    const auto twins = test::ApplyEveryTopTwin(db, battle);
    Fingerprint print;
    for (int step = 0; step < 60 * 90; ++step) {
      battle.Step(1.0f / 60);
      print.Add(battle.Hero().hp);
      print.Add(battle.RandomGen().State());
      for (const int index : battle.Enemy()) {
        const SimEnemy& enemy = battle.EnemyAt(index);
        print.Add(index);
        print.Add(uint64_t(enemy.generation));
        print.Add(enemy.hp);
        print.Add(enemy.Pos);
      }
    }
    EXPECT_GT(battle.TotalExp(), 100) << "seed " << pin.seed;
    EXPECT_EQ(print.Value(), pin.fingerprint)
        << fmt::format("seed {}: fingerprint 0x{:016x}, exp {}, random {}", pin.seed, print.Value(), battle.TotalExp(),
                       battle.RandomGen().State());
  }
}

}  // namespace
}  // namespace varnok
