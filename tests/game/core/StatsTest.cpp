/*
 * Checks the stat set from its construction through summing to the final multipliers and
 * interpolation. Entries of the same type add up, multiplier stats are gathered as plain
 * fractions, and ApplyOwnMultipliers then scales the base stats once. The last test loads stat
 * entries from JSON and expects those without a valid type to be reported by asset name.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "game/core/ProxyStats.h"
#include "game/core/Stats.h"
#include "tests/game/core/CoreTestSupport.h"

namespace varnok {
namespace {

TEST(Stats, NewSetsHoldEveryTypeAndNeverUnknown) {
  const Stats zero;
  const Stats filled(2.5f);
  for (StatType type : ProxyStats::IterateStatTypes()) {
    EXPECT_EQ(zero[type], 0.0f);
    EXPECT_EQ(filled[type], 2.5f);
  }
  EXPECT_THROW((void)zero[StatType::Unknown], std::out_of_range);
  // The count and both ends pin the list of types, so adding, removing or moving a type at either
  // end has to be matched here.
  EXPECT_EQ(ProxyStats::IterateStatTypes().size(), 26u);
  EXPECT_EQ(ProxyStats::IterateStatTypes().front(), StatType::MaxHp);
  EXPECT_EQ(ProxyStats::IterateStatTypes().back(), StatType::RegenHpMultiplier);
}

TEST(Stats, EntriesOfOneTypeSumAndAnUnknownEntryChangesNothing) {
  Stats stats(std::vector<StatData>{{StatType::BonusDamage, 3}, {StatType::BonusDamage, 4}, {StatType::Range, 1.5f}});
  EXPECT_EQ(stats.BonusDamage(), 7.0f);
  EXPECT_EQ(stats.Range(), 1.5f);

  const Stats before = stats;
  // The valid entry comes first on purpose: Add must check the whole batch before changing
  // anything, or MaxHp would already have grown by 10 when the exception leaves.
  const std::vector<StatData> bad{{StatType::MaxHp, 10}, {StatType::Unknown, 1}};
  EXPECT_THROW(stats.Add(bad), std::out_of_range);
  EXPECT_EQ(stats, before);

  Stats other;
  other[StatType::BonusDamage] = 1;
  other[StatType::WaveMeta] = 2;
  stats.Add(other);
  EXPECT_EQ(stats.BonusDamage(), 8.0f);
  EXPECT_EQ(stats.WaveMeta(), 2.0f);
}

TEST(Stats, OwnMultipliersScaleOnlyTheirStatAndOthersStaySummedFractions) {
  // Upgrades, perks and items each contribute; the multipliers apply once, at the end.
  Stats hero(std::vector<StatData>{{StatType::MaxHp, 100}, {StatType::MaxHpMultiplier, 0.1f}});
  hero.Add(std::vector<StatData>{{StatType::MaxHpMultiplier, 0.4f}, {StatType::BonusDamage, 10},
                                 {StatType::BonusDamageMultiplier, 1}, {StatType::AttackSpeed, 2},
                                 {StatType::RegenHp, 4}, {StatType::RegenHpMultiplier, -0.5f},
                                 {StatType::DefenseMultiplier, 0.2f}, {StatType::DefenseMultiplier, 0.1f}});
  // MaxHp becomes 100 × (1 + 0.1 + 0.4) = 150 and RegenHp 4 × (1 - 0.5) = 2. The multipliers keep
  // their sums afterwards, so a second call would scale again, taking MaxHp to 225.
  ProxyStats::ApplyOwnMultipliers(hero);
  EXPECT_FLOAT_EQ(hero.MaxHp(), 150);
  EXPECT_FLOAT_EQ(hero.BonusDamage(), 20);
  EXPECT_FLOAT_EQ(hero.AttackSpeed(), 2);  // no AttackSpeedMultiplier: × 1
  EXPECT_FLOAT_EQ(hero.RegenHp(), 2);
  EXPECT_FLOAT_EQ(hero.DefenseMultiplier(), 0.3f);
  EXPECT_FLOAT_EQ(hero.MaxHpMultiplier(), 0.5f);
}

TEST(Stats, LerpClampsItsParameter) {
  Stats a(1.0f);
  Stats b(3.0f);
  b[StatType::WaveCoin] = 5;
  struct Case {
    float t;
    float expected;
    float expectedWaveCoin;
  };
  // Outside 0 to 1 the result stays at an end: t = 2 gives 3 for MaxHp, where extrapolating would
  // give 5. WaveCoin runs from 1 to 5, which shows that stats are interpolated separately.
  for (const Case& c : {Case{-1, 1, 1}, Case{0, 1, 1}, Case{0.5f, 2, 3}, Case{1, 3, 5}, Case{2, 3, 5}}) {
    const Stats result = ProxyStats::Lerp(a, b, c.t);
    EXPECT_EQ(result.MaxHp(), c.expected) << "t = " << c.t;
    EXPECT_EQ(result.WaveCoin(), c.expectedWaveCoin) << "t = " << c.t;
  }
}

TEST(Stats, ConfigurationRejectsUnknownEntries) {
  // The probe is a valid asset, so its absence from the errors shows that only the broken entries
  // are reported.
  const std::string errors = test::LoadErrors(
      {{"probe", R"({"$type": "CurrencyItemsData", "values": []})"},
       {"bad_stat", R"({"$type": "StatData", "type": "Unknown", "value": 3})"},
       {"missing_type", R"({"$type": "StatData", "value": 3})"}});
  EXPECT_NE(errors.find("bad_stat"), std::string::npos) << errors;
  EXPECT_NE(errors.find("missing_type"), std::string::npos) << errors;
  EXPECT_EQ(errors.find("probe"), std::string::npos) << errors;

  auto db = test::LoadAssets({{"good", R"({"$type": "StatData", "type": "CriticalDamageChance", "value": 12.5})"}});
  auto good = db->Get<StatData>("good");
  ASSERT_NE(good, nullptr);
  EXPECT_EQ(*good, (StatData{StatType::CriticalDamageChance, 12.5f}));
}

}  // namespace
}  // namespace varnok
