/*
 * Feeds override texts of the form stat=level or stat=level:share to ApplyUpgradeOverride and
 * checks the vector of rows it edits in place. Accepted text changes the row of that stat or
 * appends a new one, while rejected text throws std::invalid_argument.
 */
#include "game/sim/SimUpgradeOverride.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace varnok {
namespace {

TEST(SimUpgradeOverride, SetsTheLevelAndShareOfAStatsRowOrAddsOne) {
  std::vector<SimUpgrades> rows = {{StatType::BonusDamage, 0, 0.6f}, {StatType::MaxHp, 0, 0.5f}};
  ApplyUpgradeOverride(rows, "BonusDamage=4");
  ApplyUpgradeOverride(rows, "MaxHp=3:0.25");
  // Range has no row yet, so one is appended; with no share in the text it gets 1, and -1 is a
  // valid level.
  ApplyUpgradeOverride(rows, "Range=-1");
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
  for (const char* text : {"BonusDamage", "Damage=3", "=3", "BonusDamage=", "BonusDamage=2.5", "BonusDamage=3x",
                           "BonusDamage=3:", "BonusDamage=3:1.5", "BonusDamage=3:-0.1", "BonusDamage=3:nan",
                           "Unknown=1", "BonusDamage=99999999999"}) {
    // Rebuilt for each text, so one case cannot affect the next; level 1 appears in no BonusDamage
    // text, so a level written before the throw would show.
    std::vector<SimUpgrades> rows = {{StatType::BonusDamage, 1, 0.6f}};
    EXPECT_THROW(ApplyUpgradeOverride(rows, text), std::invalid_argument) << text;
    EXPECT_EQ(rows.size(), 1u) << text;
    EXPECT_EQ(rows[0].value, 1) << text;
  }
}

}  // namespace
}  // namespace varnok
