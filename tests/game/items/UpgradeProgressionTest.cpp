// The value and price progressions of an upgrade row, and the price caches shared with
// the simulator's worker threads.
#include <gtest/gtest.h>

#include <latch>
#include <limits>
#include <thread>
#include <vector>

#include "engine/log/Log.h"
#include "game/items/UpgradeData.h"

namespace varnok {
namespace {

UpgradeData Prices(float base, float step, float mult) {
  UpgradeData row;
  row.metaCurrencyCostBase = row.coreCurrencyCostBase = base;
  row.metaCurrencyCostStep = row.coreCurrencyCostStep = step;
  row.metaCurrencyCostMult = row.coreCurrencyCostMult = mult;
  return row;
}

struct PriceCase {
  const char* name;
  float base, step, mult;
  std::vector<int> prices;  // levels 0, 1, 2...
};

class PriceProgression : public testing::TestWithParam<PriceCase> {};

TEST_P(PriceProgression, BothLaddersGiveTheListedPrices) {
  const PriceCase& c = GetParam();
  const UpgradeData row = Prices(c.base, c.step, c.mult);
  for (size_t level = 0; level < c.prices.size(); ++level) {
    EXPECT_EQ(row.GetMetaCurrencyCost(static_cast<int>(level)), c.prices[level]) << "level " << level;
    EXPECT_EQ(row.GetCoreCurrencyCost(static_cast<int>(level)), c.prices[level]) << "level " << level;
  }
  // Asked again from the cache, and in falling order, the answers stay.
  for (size_t level = c.prices.size(); level-- > 0;)
    EXPECT_EQ(row.GetMetaCurrencyCost(static_cast<int>(level)), c.prices[level]) << "cached level " << level;
}

INSTANTIATE_TEST_SUITE_P(
    Upgrades, PriceProgression,
    testing::Values(PriceCase{"Defaults", 10, 2, 1.2f, {10, 12, 14, 17, 21, 25, 30, 36, 43, 52, 62}},
                    // 12.5, 17.5 and 22.5 go to the even neighbour.
                    PriceCase{"HalvesToEven", 10, 2.5f, 1, {10, 12, 15, 18, 20, 22, 25}},
                    // Truncated at level 0, rounded from level 1 on.
                    PriceCase{"FractionalBase", 10.7f, 2, 1.2f, {10, 13, 15, 18}}),
    [](const testing::TestParamInfo<PriceCase>& info) { return info.param.name; });

TEST(UpgradePrices, AHugeExponentialPriceSaturatesInsteadOfWrapping) {
  const UpgradeData row = Prices(10, 2, 10);
  constexpr int kMax = std::numeric_limits<int>::max();
  int previous = 0;
  for (int level = 0; level <= 60; ++level) {
    const int price = row.GetCoreCurrencyCost(level);
    ASSERT_GE(price, previous) << "level " << level;  // never wraps to a negative number
    previous = price;
  }
  EXPECT_EQ(row.GetCoreCurrencyCost(40), kMax);  // the float sum is far past the int range
  EXPECT_EQ(row.GetCoreCurrencyCost(60), kMax);  // and past float's own range (infinity)
  // A level no ladder reaches is priced out of reach without growing the cache to it.
  EXPECT_EQ(row.GetCoreCurrencyCost(kMax), kMax);
  EXPECT_LE(row.coreCostCache.Size(), static_cast<size_t>(PriceCache::kMaxPricedLevel));
}

TEST(UpgradeValues, StepsGrowByTheMultiplierAndStopAtTheCap) {
  UpgradeData row;
  row.valueBase = 100;
  row.valueStep = 10;
  row.valueStepMult = 1.1f;
  row.valueMax = 150;
  const float expected[] = {100, 110, 121, 133.1f, 146.41f, 150, 150};
  for (int level = 0; level < 7; ++level) EXPECT_FLOAT_EQ(row.GetValue(level), expected[level]) << level;
  row.valueMax = 0;  // no cap
  EXPECT_GT(row.GetValue(6), 150);
}

// Upgrade rows carry composite formats ("{0:F1}", "{0:P0}", "+{0:0}%"), the same the
// screens' other texts use, applied to the value times displayMod.
TEST(UpgradeValues, TheShownValueIsTheCompositeFormatOfTheScaledValue) {
  struct Case {
    const char* format;
    float displayMod, value;
    const char* shown;
  };
  const Case cases[] = {
      {"{0:F1}", 1, 3, "3.0"},          {"x{0:F2}", 1, 1.04f, "x1.04"},  {"{0:P0}", 1, 0.05f, "5%"},
      {"+{0:0}%", 100, 0.05f, "+5%"},  {"{0:F2}/s", 1, 0.5f, "0.50/s"}, {"+{0:0}", 1, 2.5f, "+3"},
      {"{0}", 1, 0.1f, "0.1"},
  };
  for (const Case& c : cases) {
    UpgradeData row;
    row.formatStr = c.format;
    row.displayMod = c.displayMod;
    EXPECT_EQ(row.FormatValue(c.value), c.shown) << c.format;
  }
}

TEST(UpgradeValues, ABadFormatIsShownAsWrittenAndLogged) {
  engine::LogCapture log;
  UpgradeData row;
  row.formatStr = "{1:F1} dmg";  // no argument 1
  EXPECT_EQ(row.FormatValue(3), "{1:F1} dmg");
  EXPECT_TRUE(log.Contains("{1:F1} dmg", engine::LogLevel::Warning));
}

// Worker threads read the battle prices while others ask for ever longer ladders; every
// answer must equal the single-threaded one. Deterministic: each thread asks a fixed
// sequence, and the test waits for all of them instead of timing anything.
TEST(UpgradePrices, ConcurrentReadsWhileTheCacheGrowsAgreeWithOneThread) {
  const UpgradeData reference = Prices(10, 2, 1.2f);
  constexpr int kLevels = 400;
  std::vector<int> expected(kLevels);
  for (int level = 0; level < kLevels; ++level) expected[level] = reference.GetCoreCurrencyCost(level);

  const UpgradeData shared = Prices(10, 2, 1.2f);
  constexpr int kThreads = 8;
  std::latch start(kThreads);
  std::vector<std::vector<int>> seen(kThreads, std::vector<int>(kLevels));
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      start.arrive_and_wait();
      // Half the threads climb one level at a time, the others jump by strides, so growth
      // and cached reads interleave.
      for (int i = 0; i < kLevels; ++i) {
        const int level = t % 2 == 0 ? i : (i * 37 + t) % kLevels;
        seen[t][level] = shared.GetCoreCurrencyCost(level);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(seen[t], expected) << "thread " << t;
}

}  // namespace
}  // namespace varnok
