// Buying lobby and battle levels, unlocking, and the hero's stat rebuild.
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "game/core/GameConstants.h"
#include "game/items/ItemStateManager.h"
#include "game/items/ProxyUpgrades.h"
#include "game/items/UpgradeManager.h"
#include "tests/game/items/ItemsTestSupport.h"

namespace varnok::test {
namespace {

// Exercises the purchases, unlocks and hero stat rebuild of UpgradeManager against a temporary
// saved game and, where a battle is needed, a FakeBattle. A configuration of upgrade rows is
// installed first; a test then prepares money, levels or equipment, calls the manager and reads
// the outcome back. Lobby levels are kept in the save and paid from the wallet, while battle
// levels are kept in the session and paid in core currency; both add to a stat's value. Rows must
// be installed before Row() is called, since its reference points into the current configuration.
const std::string kMeta(GameConstants::CurrencyMeta);

class UpgradeManagerTest : public ItemsFixture {
 protected:
  // Plain rows for tests that need nothing special; a test that calls UseUpgrades again replaces
  // them.
  UpgradeManagerTest() { UseUpgrades(UpgradeRows()); }
  UpgradeManager& um = UpgradeManager::Instance();
};

// --- Purchases --------------------------------------------------------------------------

struct PurchaseCase {
  // Also becomes the suffix of the generated test name, so it may hold only letters, digits and
  // underscores.
  const char* name;
  int held;        // currency held before the press
  int presses;     // presses in a row
  int levels;      // levels granted
  int heldAfter;
};

class LobbyPurchase : public UpgradeManagerTest, public testing::WithParamInterface<PurchaseCase> {};

TEST_P(LobbyPurchase, IsGrantedOnlyForItsWholePrice) {
  const PurchaseCase& c = GetParam();
  const UpgradeData& damage = Row(StatType::BonusDamage);  // prices 10, 12, ...
  Wallet().Add(kMeta, c.held);
  int events = 0;
  // The manager is a shared instance and the lambda refers to a local counter, so the subscription
  // is tied to this scope.
  engine::ScopedSubscription counted = um.OnStaticUpgrade.Subscribe([&] { ++events; });

  // With 22 held, the first press takes 10 and the second 12, which leaves 0 and two levels.
  for (int i = 0; i < c.presses; ++i) um.StaticUpgrade(damage);

  EXPECT_EQ(ProxyUpgrades::GetStaticIndex(damage), c.levels);
  EXPECT_EQ(Wallet().GetValue(kMeta), c.heldAfter);
  // A refused press must neither count as a purchase nor raise the event, so both numbers follow
  // the granted levels, not the presses.
  EXPECT_EQ(State().PlayerState.BuyStaticUpgradeCount, c.levels);
  EXPECT_EQ(events, c.levels);
}

INSTANTIATE_TEST_SUITE_P(Upgrades, LobbyPurchase,
                         testing::Values(PurchaseCase{"ExactlyThePrice", 10, 1, 1, 0},
                                         PurchaseCase{"OneShort", 9, 1, 0, 9},
                                         // The second press finds 5 left of a price of 12.
                                         PurchaseCase{"DoublePress", 15, 2, 1, 5},
                                         PurchaseCase{"TwoAffordable", 22, 2, 2, 0}),
                         [](const auto& info) { return info.param.name; });

class BattlePurchase : public UpgradeManagerTest, public testing::WithParamInterface<PurchaseCase> {};

TEST_P(BattlePurchase, IsGrantedOnlyForItsWholePrice) {
  const PurchaseCase& c = GetParam();
  FakeBattle& b = StartBattle();
  // Set through the field and not SetCoreCurrency, so no change event is raised before the
  // presses.
  b.core = c.held;
  const UpgradeData& damage = Row(StatType::BonusDamage);

  for (int i = 0; i < c.presses; ++i) um.SessionUpgrade(damage, false);

  EXPECT_EQ(ProxyUpgrades::GetSessionIndex(damage), c.levels);
  EXPECT_EQ(b.core, c.heldAfter);
  // A row is worth 0 plus 1 per level and no lobby level is held, so the stat equals the number of
  // battle levels granted.
  EXPECT_EQ(b.hero->CurrentStats.BonusDamage(), c.levels);  // rebuilt after each level
  EXPECT_EQ(b.afterUpgradeCalls, c.levels);
}

INSTANTIATE_TEST_SUITE_P(Upgrades, BattlePurchase,
                         testing::Values(PurchaseCase{"ExactlyThePrice", 10, 1, 1, 0},
                                         PurchaseCase{"OneShort", 9, 1, 0, 9},
                                         PurchaseCase{"DoublePress", 15, 2, 1, 5}),
                         [](const auto& info) { return info.param.name; });

TEST_F(UpgradeManagerTest, FreeBattleLevelsCostNothingAndMayPassTheCap) {
  UseUpgrades(UpgradeRows([](StatType type, Json& row) {
    if (type == StatType::Range) row["valueMax"] = 2;
  }));
  FakeBattle& b = StartBattle();
  const UpgradeData& range = Row(StatType::Range);
  // The true flag makes the level free: core currency is 0 from the start, yet all three calls
  // succeed, the third one beyond the cap of 2.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(um.SessionUpgrade(range, true));
  EXPECT_EQ(ProxyUpgrades::GetSessionIndex(range), 3);
  EXPECT_EQ(b.core, 0);
  EXPECT_EQ(um.GetTotalValue(StatType::Range), 2);  // the value stays capped
  // The two ladders are judged apart: false asks about the battle, where three levels are held,
  // and true about the lobby, which is still at level 0.
  EXPECT_TRUE(range.IsMax(false));
  EXPECT_FALSE(range.IsMax(true));
}

TEST_F(UpgradeManagerTest, ABattleLevelWithoutABattleIsRefused) {
  engine::LogCapture log;
  // The level is asked for free, so its price cannot be the reason for the refusal.
  EXPECT_FALSE(um.SessionUpgrade(Row(StatType::BonusDamage), true));
  EXPECT_TRUE(log.Contains("no battle is running"));
}

TEST_F(UpgradeManagerTest, AnAffordableRowAtItsCapStillCountsForCanAnyUpgrade) {
  UseUpgrades(UpgradeRows([](StatType type, Json& row) {
    row["_isUnlockedOnStart"] = type == StatType::WaveCoin;
    if (type == StatType::WaveCoin) row["valueMax"] = 1;
  }));
  const UpgradeData& waveCoin = Row(StatType::WaveCoin);
  // Level 1 gives the value 0 + 1 = 1, which is exactly valueMax. Writing the level into the save
  // skips the purchase and leaves the wallet alone.
  State().StaticUpgradesState.GetOrCreateState(waveCoin.name).Level = 1;
  Wallet().Add(kMeta, waveCoin.GetMetaCurrencyCost(1));
  EXPECT_TRUE(waveCoin.IsMax(true));
  EXPECT_TRUE(um.CanAnyUpgrade(true));
  // This leaves 11, one short of WaveCoin's price of 12 but enough for the other rows at 10, so
  // only their lock can make the answer false.
  Wallet().Remove(kMeta, 1);
  EXPECT_FALSE(um.CanAnyUpgrade(true));  // the locked rows are cheaper, but locked
}

TEST_F(UpgradeManagerTest, UnlockingMarksTheRowAndTellsTheTiers) {
  UseUpgrades(UpgradeRows([](StatType, Json& row) { row["_isUnlockedOnStart"] = false; }));
  const UpgradeData& crit = Row(StatType::CriticalDamageChance);
  int events = 0;
  engine::ScopedSubscription counted = um.OnUnlockUpgrade.Subscribe([&] { ++events; });
  EXPECT_FALSE(um.IsUpgradeUnlocked(crit));
  um.UnlockUpgrade(crit);
  EXPECT_TRUE(um.IsUpgradeUnlocked(crit));
  // The unlock has to reach the saved state, which is looked up by the row's name, and not just
  // the manager's answer.
  EXPECT_TRUE(State().StaticUpgradesState.GetOrCreateState(crit.name).IsUnlocked);
  EXPECT_EQ(events, 1);
}

// --- Hero stats -------------------------------------------------------------------------

TEST_F(UpgradeManagerTest, LockedRowsCountOnlyWhenTheyIgnoreTheLock) {
  UseUpgrades(UpgradeRows([](StatType type, Json& row) {
    // With a base of 3 at level 0, a row that counts gives 3 and one that is left out gives 0, so
    // the two cannot be confused.
    row["valueBase"] = 3;
    row["_isUnlockedOnStart"] = type == StatType::BonusDamage;
    row["_ignoreUnlockForUsing"] = type == StatType::Range;
  }));
  EXPECT_EQ(um.GetTotalValueIfUnlocked(StatType::BonusDamage), 3);
  EXPECT_EQ(um.GetTotalValueIfUnlocked(StatType::Range), 3);   // locked, but counts
  EXPECT_EQ(um.GetTotalValueIfUnlocked(StatType::MaxHp), 0);   // locked: not even its base
  EXPECT_EQ(um.GetTotalValueIfUnlocked(StatType::ExpMultiplier), 0);  // no row at all
}

TEST_F(UpgradeManagerTest, HeroStatsCombineUpgradesPerksItemsAndOwnMultipliers) {
  UseUpgrades(UpgradeRows([](StatType type, Json& row) {
    // update overwrites the listed keys and keeps the rest of the default row, including its
    // unlocked flag.
    if (type == StatType::BonusDamage) row.update({{"valueBase", 10}, {"valueStep", 5}});
    if (type == StatType::MaxHp) row.update({{"valueBase", 100}, {"valueStep", 20}});
    if (type == StatType::AttackSpeed) row.update({{"valueBase", 1}, {"valueStep", 0}});
  }));
  UseItems(Json::array({ItemDef("sword", "weapon", "BonusDamage"), ItemDef("vest", "armor", "MaxHp"),
                        ItemDef("ring", "accesory", "AttackSpeed")}));
  FakeBattle& b = StartBattle();
  // Levels, perk stats and items are written straight into their states, past the purchase path
  // that rebuilds the hero, so the test has to call CalculateHeroStats itself.
  State().StaticUpgradesState.GetOrCreateState("BonusDamage").Level = 1;           // 15
  b.session->State().UpgradesState.GetOrCreateState("BonusDamage").Level = 1;      // 20
  b.session->PerkStats = {{StatType::BonusDamage, 4},
                          {StatType::BonusDamageMultiplier, 0.5f},
                          {StatType::MaxHpMultiplier, 0.25f},
                          {StatType::DefenseMultiplier, 0.1f}};
  auto equip = [&](const char* id, int level) {
    auto state = ItemStateManager::CreateAndAddToSave(*ItemContent::Current()->ItemsConfig->Find(id));
    state->IsEquip = true;
    state->UpgradeLevel = level;
  };
  equip("sword", 2);  // common 10..20 over 5 levels: 14
  equip("vest", 0);   // 100
  equip("ring", 0);   // 0.1
  // An unequipped sword adds nothing.
  ItemStateManager::CreateAndAddToSave(*ItemContent::Current()->ItemsConfig->Find("sword"));

  UpgradeManager::Instance().CalculateHeroStats();

  const Stats& stats = b.hero->CurrentStats;
  // The flat parts are summed before scaling by 1 plus the multiplier: 38 * 1.5 = 57. Scaling the
  // upgrades alone would give 20 * 1.5 + 18 = 48.
  EXPECT_FLOAT_EQ(stats.BonusDamage(), (20 + 4 + 14) * 1.5f);
  EXPECT_FLOAT_EQ(stats.MaxHp(), (100 + 100) * 1.25f);
  EXPECT_FLOAT_EQ(stats.AttackSpeed(), 1.1f);  // no multiplier stat: × 1
  EXPECT_FLOAT_EQ(stats.DefenseMultiplier(), 0.1f);  // other multipliers stay summed fractions
  // Applying the multiplier to the damage does not use it up; it can still be read as its own
  // stat.
  EXPECT_FLOAT_EQ(stats.BonusDamageMultiplier(), 0.5f);
}

struct HealthCase {
  const char* name;
  // The first two describe the hero before the rebuild; newMax is what the upgrade row will give.
  float oldMax, health, newMax, healthAfter;
};

class HeroHealth : public UpgradeManagerTest, public testing::WithParamInterface<HealthCase> {};

TEST_P(HeroHealth, KeepsItsFractionWhenMaxHpChanges) {
  const HealthCase& c = GetParam();
  UseUpgrades(UpgradeRows([&](StatType type, Json& row) {
    if (type == StatType::MaxHp) row.update({{"valueBase", c.newMax}, {"valueStep", 0}});
  }));
  FakeBattle& b = StartBattle({{StatType::MaxHp, c.oldMax}});
  // The old maximum must be in place before the rebuild, as the fraction to keep is taken from it:
  // 50 of 100 is a half, so a new maximum of 120 gives 60.
  b.hero->CurrentStats[StatType::MaxHp] = c.oldMax;
  b.hero->SetHPTotal(c.health);
  int rebuilt = 0;
  engine::ScopedSubscription counted = um.OnHeroStatsUpdated.Subscribe([&] { ++rebuilt; });

  um.CalculateHeroStats();

  EXPECT_FLOAT_EQ(b.hero->HPTotal(), c.healthAfter);
  // The event comes once per rebuild, even in the case where the maximum does not change.
  EXPECT_EQ(rebuilt, 1);
}

INSTANTIATE_TEST_SUITE_P(Upgrades, HeroHealth,
                         testing::Values(HealthCase{"Grows", 100, 50, 120, 60},
                                         HealthCase{"Shrinks", 100, 50, 80, 40},
                                         HealthCase{"Unchanged", 100, 50, 100, 50}),
                         [](const auto& info) { return info.param.name; });

// With an old maximum of 0 the fraction would need a division by zero, so health is carried over
// as a plain number: 30 stays 30 under the new maximum of 120, neither scaled nor refilled.
TEST_F(UpgradeManagerTest, FromAMaxHpOfZeroHealthStaysAsItWas) {
  UseUpgrades(UpgradeRows([](StatType type, Json& row) {
    if (type == StatType::MaxHp) row.update({{"valueBase", 120}, {"valueStep", 0}});
  }));
  FakeBattle& b = StartBattle({{StatType::MaxHp, 100}});
  b.hero->SetHPTotal(30);
  b.hero->CurrentStats[StatType::MaxHp] = 0;  // no fraction to keep
  um.CalculateHeroStats();
  EXPECT_FLOAT_EQ(b.hero->MaxHp(), 120);
  EXPECT_FLOAT_EQ(b.hero->HPTotal(), 30);
}

}  // namespace
}  // namespace varnok::test
