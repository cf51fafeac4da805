// The stats perk: its bonuses join the battle while it acts, and a higher level replaces them.
#include "game/perks/stats/Perk_Stats.h"

#include <gtest/gtest.h>

#include "tests/game/perks/ContractTest.h"

namespace varnok::test {
namespace {

TEST(StatsBonusTest, EntriesAddUpAndRemovingTakesOnlyOnesOwn) {
  const std::vector<StatData> mine{{StatType::BonusDamage, 2}, {StatType::BonusDamage, 3}};
  std::vector<StatData> bonuses{{StatType::BonusDamage, 2}, {StatType::MaxHp, 10}};
  Perk_Stats::AddTo(bonuses, mine);
  EXPECT_FLOAT_EQ(Stats(bonuses).BonusDamage(), 7);
  Perk_Stats::RemoveFrom(bonuses, mine);
  // One equal entry each: the other perk's +2 and +10 stay.
  EXPECT_EQ(bonuses, (std::vector<StatData>{{StatType::BonusDamage, 2}, {StatType::MaxHp, 10}}));
}

TEST_F(PerkBattleTest, ATakenStatsLevelReplacesTheOneBeforeAndLeavesWithTheBattle) {
  StartBattle();
  auto& assets = driver->game().assets();
  const auto power1 = assets.Get<APerk>("perks/stats/power_1");
  const auto power2 = assets.Get<APerk>("perks/stats/power_2");
  const auto greed1 = assets.Get<APerk>("perks/stats/greed_1");
  ASSERT_TRUE(power1 && power2 && greed1);
  const auto& level2 = static_cast<const Perk_Stats&>(*power2).StatDatas;
  const auto& greed = static_cast<const Perk_Stats&>(*greed1).StatDatas;

  Gm().AddPerk(greed1);
  Gm().AddPerk(power1);
  Gm().AddPerk(power2);
  std::vector<StatData> expected = greed;
  expected.insert(expected.end(), level2.begin(), level2.end());
  EXPECT_EQ(Gm().Session->PerkStats, expected);

  Gm().StopLevel();
  EXPECT_TRUE(Gm().Session->PerkStats.empty());
}

}  // namespace
}  // namespace varnok::test
