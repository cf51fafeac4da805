/*
 * Checks the two parsers that change a simulation's setup from short texts: a stat, an equals sign
 * and a number, with an optional share after a colon for upgrades only. Both edit the vector they
 * are given, adding an entry when the stat has none, and throw std::invalid_argument on bad text
 * with the vector left as it was.
 */
#include "game/sim/SimOverrides.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace varnok {
namespace {

TEST(SimUpgradeOverride, SetsTheLevelAndShareOfAStatsRowOrAddsOne) {
  std::vector<SimUpgrades> rows = {{StatType::BonusDamage, 0, 0.6f}, {StatType::MaxHp, 0, 0.5f}};
  ApplyUpgradeOverride(rows, "BonusDamage=4");
  ApplyUpgradeOverride(rows, "MaxHp=3:0.25");
  // Range has no row yet, so one is appended with the full share of 1; a level of -1 is accepted.
  ApplyUpgradeOverride(rows, "Range=-1");
  // A share of 0 is valid: the limits 0 and 1 are both inside the range, while 1.5 and -0.1 are
  // refused below.
  ApplyUpgradeOverride(rows, "RegenHp=2:0");
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].value, 4);
  EXPECT_FLOAT_EQ(rows[0].priceMod, 0.6f);  // the scene's share stays
  EXPECT_EQ(rows[1].value, 3);
  EXPECT_FLOAT_EQ(rows[1].priceMod, 0.25f);
  EXPECT_EQ(rows[2].StatType, StatType::Range);
  EXPECT_EQ(rows[2].value, -1);
  EXPECT_FLOAT_EQ(rows[2].priceMod, 1);
  EXPECT_EQ(rows[3].StatType, StatType::RegenHp);
  EXPECT_FLOAT_EQ(rows[3].priceMod, 0);
}

TEST(SimUpgradeOverride, TextThatIsNotAStatALevelAndAShareIsRejectedAndChangesNothing) {
  // Each text breaks one rule. A nan fails any comparison, so a check that only looks for values
  // below 0 or above 1 would let it pass; the last number is too large for a 32-bit int.
  for (const char* text : {"BonusDamage", "Damage=3", "=3", "BonusDamage=", "BonusDamage=2.5", "BonusDamage=3x",
                           "BonusDamage=3:", "BonusDamage=3:1.5", "BonusDamage=3:-0.1", "BonusDamage=3:nan",
                           "Unknown=1", "BonusDamage=99999999999"}) {
    std::vector<SimUpgrades> rows = {{StatType::BonusDamage, 1, 0.6f}};
    EXPECT_THROW(ApplyUpgradeOverride(rows, text), std::invalid_argument) << text;
    EXPECT_EQ(rows.size(), 1u) << text;
    EXPECT_EQ(rows[0].value, 1) << text;
  }
}

TEST(SimHeroStatOverride, ReplacesEveryEntryOfTheStatAndZeroTakesItAway) {
  // The two BonusDamage entries become a single 2.5 rather than 2.5 each, MaxHp leaves, and Range
  // is appended last, so two entries remain.
  std::vector<StatData> stats = {{StatType::BonusDamage, 1}, {StatType::MaxHp, 20}, {StatType::BonusDamage, 2}};
  ApplyHeroStatOverride(stats, "BonusDamage=2.5");
  ApplyHeroStatOverride(stats, "MaxHp=0");
  ApplyHeroStatOverride(stats, "Range=-1");
  ASSERT_EQ(stats.size(), 2u);
  EXPECT_EQ(stats[0].type, StatType::BonusDamage);
  EXPECT_FLOAT_EQ(stats[0].value, 2.5f);
  EXPECT_EQ(stats[1].type, StatType::Range);
  EXPECT_FLOAT_EQ(stats[1].value, -1);

  // Fractions are fine here, but inf is refused though it reads as a float, and so is a share.
  for (const char* text : {"MaxHp", "Health=3", "MaxHp=", "MaxHp=ten", "MaxHp=inf", "MaxHp=3:1"}) {
    std::vector<StatData> before = {{StatType::MaxHp, 20}};
    EXPECT_THROW(ApplyHeroStatOverride(before, text), std::invalid_argument) << text;
    ASSERT_EQ(before.size(), 1u) << text;
    EXPECT_FLOAT_EQ(before[0].value, 20) << text;
  }
}

}  // namespace
}  // namespace varnok
