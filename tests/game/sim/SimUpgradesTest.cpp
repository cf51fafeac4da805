/*
 * Checks how upgrade rows and start levels combine into the hero's stats, and how core currency
 * buys further levels. CalculateHeroStats builds the stats first; AddCoreCurrency then triggers
 * the purchase check, whose results are read back from HeroUpgrades. The last test instead lets
 * whole battles run through Start, where kills bring in the currency.
 */
#include <gtest/gtest.h>

#include "game/sim/SimBattle.h"

namespace varnok {
namespace {

// A row is worth valueBase + level × valueStep: base 1, step 0.2 at level 2 gives 1.4. The zero
// cost step and multiplier of 1 keep the price flat at costBase.
UpgradeData Row(StatType type, float valueBase, float valueStep, float costBase) {
  UpgradeData row;
  row._statType = type;
  row.valueBase = valueBase;
  row.valueStep = valueStep;
  row.coreCurrencyCostBase = costBase;
  row.coreCurrencyCostStep = 0;
  row.coreCurrencyCostMult = 1;
  return row;
}

class SimUpgradesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UnitData unit;
    unit.Hp = 10;
    unit.Dmg = 1;
    unit.moveSpeed = 1;
    unit.attackSpeed = 1;
    unit.Exp = 2;
    // More than the price of 5, so one kill can pay for an upgrade.
    unit.KillCoreCurrency = 6;
    info.SpawnCount.push_back({{0, 100}, 3});
    info.SpawnData.push_back({{0, 100}, {}, unit, 1, 0});
    info.SpawnBossData.push_back({15, {}, unit, false, false});
    level.Spawners = {{8, 0, 0}, {-8, 0, 0}};
    level.spawnMults.push_back({{0, 1000}, 1});
    level.levelInfo = &info;

    rows.upgradeData = {Row(StatType::BonusDamage, 2, 1, 5), Row(StatType::AttackSpeed, 1, 0.2f, 5),
                        Row(StatType::MaxHp, 100, 50, 5), Row(StatType::RegenHp, 3, 1, 5)};
    setup.seed = 99;
    setup.upgrades = &rows;
    setup.heroStats = {{StatType::Range, 6}};
    // Each entry is stat, start level, spending share; level 0 already grants the base value, and
    // -1 means locked.
    setup.startUpgrades = {{StatType::BonusDamage, 0, 1}, {StatType::AttackSpeed, 2, 1}, {StatType::MaxHp, 0, 1},
                           {StatType::RegenHp, -1, 1}};
  }

  LevelInfo info;
  SimLevel level;
  UpgradesList rows;
  SimSetup setup;
};

TEST_F(SimUpgradesTest, OneCheckBuysOneUpgradeEvenWhenSeveralAreAffordable) {
  SimBattle battle(level, setup);
  battle.CalculateHeroStats();
  battle.AddCoreCurrency(1000);
  ASSERT_EQ(battle.HeroUpgrades().size(), 1u);
  EXPECT_EQ(battle.CoreCurrency(), 995);
  const SimUpgradeRecord record = battle.HeroUpgrades()[0];
  // AttackSpeed starts at level 2, so a step from 0 to 1 means BonusDamage or MaxHp was bought.
  EXPECT_EQ(record.before, 0);
  EXPECT_EQ(record.after, 1);
  EXPECT_NE(record.statType, StatType::RegenHp);
}

TEST_F(SimUpgradesTest, StartLevelsLocksAndMissingRowsShapeTheStats) {
  rows.upgradeData.push_back(Row(StatType::CriticalDamageChance, 7, 1, 5));  // no start row: unlocked at 0
  SimBattle battle(level, setup);
  battle.CalculateHeroStats();
  const Stats& stats = battle.Hero().CurrentStats;
  EXPECT_FLOAT_EQ(stats.BonusDamage(), 2);
  EXPECT_FLOAT_EQ(stats.AttackSpeed(), 1.4f);
  EXPECT_FLOAT_EQ(stats.RegenHp(), 0);               // locked
  EXPECT_FLOAT_EQ(stats.CriticalDamageChance(), 7);  // counts, but is never bought
  EXPECT_FLOAT_EQ(stats.Range(), 6);                 // the base stats are added

  // Index 3 is RegenHp. With the flag, a locked row counts as level 0 and gives its base of 3, not
  // 3 - 1 = 2.
  rows.upgradeData[3]._ignoreUnlockForUsing = true;
  SimBattle ignoring(level, setup);
  ignoring.CalculateHeroStats();
  EXPECT_FLOAT_EQ(ignoring.Hero().CurrentStats.RegenHp(), 3);

  // Each call brings in the price of one upgrade, so a purchase is affordable at every check and a
  // wrong pick has many chances to show.
  for (int i = 0; i < 50; ++i) battle.AddCoreCurrency(5);
  for (const SimUpgradeRecord& record : battle.HeroUpgrades()) {
    EXPECT_NE(record.statType, StatType::RegenHp);
    EXPECT_NE(record.statType, StatType::CriticalDamageChance);
  }
}

TEST_F(SimUpgradesTest, ASpendingShareHoldsBackAPurchase) {
  // Rows without a start entry are never bought, so BonusDamage is the sole candidate and its
  // share alone decides.
  setup.startUpgrades = {{StatType::BonusDamage, 0, 0.5f}};
  SimBattle battle(level, setup);
  battle.CalculateHeroStats();
  battle.AddCoreCurrency(9);  // 5 > 0.5 × 9
  EXPECT_TRUE(battle.HeroUpgrades().empty());
  battle.AddCoreCurrency(1);  // 5 <= 0.5 × 10
  EXPECT_EQ(battle.HeroUpgrades().size(), 1u);
}

TEST_F(SimUpgradesTest, AMaxHpUpgradeKeepsTheHpShare) {
  setup.startUpgrades = {{StatType::MaxHp, 0, 1}};
  SimBattle battle(level, setup);
  battle.CalculateHeroStats();
  battle.Hero().hp = 50;  // half of 100
  battle.AddCoreCurrency(5);
  EXPECT_FLOAT_EQ(battle.Hero().CurrentStats.MaxHp(), 150);
  EXPECT_FLOAT_EQ(battle.Hero().hp, 75);
}

TEST_F(SimUpgradesTest, KillsPayForUpgradesAndTheRunRepeatsExactly) {
  SimBattle first(level, setup);
  const SimResult a = first.Start();
  SimBattle second(level, setup);
  const SimResult b = second.Start();
  // Without a purchase, equal results would say nothing about whether upgrade choices repeat.
  EXPECT_FALSE(a.upgrades.empty());
  EXPECT_EQ(a, b);
  EXPECT_EQ((SimUpgradeRecord{StatType::MaxHp, 3, 4}.Format()), "MaxHp(3-->4)");
}

}  // namespace
}  // namespace varnok
