/*
 * Checks how a running experience total is turned into a level, the progress within it and the
 * length of the next one. The cases cover normal growth, curves that shrink, and sizes beyond the
 * range of int.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/battle/flow/ExpCurve.h"

namespace varnok {
namespace {

struct Case {
  int total;
  int level;
  int currentExp;
  int expToNext;
};

// The default curve: levels 10, 12, 14, 16, 19, 22, ... experience long.
TEST(ExpCurve, DefaultCurveReachesTheListedLevels) {
  const ExpCurve curve(10, 1.2f);
  // Sizes are cut to whole numbers at each step: 16 * 1.2 = 19.2 gives 19, then 19 * 1.2 = 22.8
  // gives 22. A total of 25 is 10 + 12 + 3, so level 3 with 3 of 14. A negative total stays in
  // level 1 and is not raised to 0.
  const Case cases[] = {
      {0, 1, 0, 10},   {9, 1, 9, 10},   {10, 2, 0, 12},   {22, 3, 0, 14},  {25, 3, 3, 14},
      {36, 4, 0, 16},  {52, 5, 0, 19},  {71, 6, 0, 22},   {231, 11, 0, 52}, {1547, 21, 0, 312},
      {-5, 1, -5, 10},
  };
  for (const Case& c : cases) {
    const ExpProgress p = curve.Evaluate(c.total);
    EXPECT_EQ(p.level, c.level) << c.total;
    EXPECT_EQ(p.currentExp, c.currentExp) << c.total;
    EXPECT_EQ(p.expToNextLevel, c.expToNext) << c.total;
  }
}

TEST(ExpCurve, CurvesWhoseLevelsShrinkToNothingAreInvalid) {
  EXPECT_TRUE(ExpCurve::IsValid(10, 1.2f));
  EXPECT_TRUE(ExpCurve::IsValid(1, 1));
  EXPECT_FALSE(ExpCurve::IsValid(0, 1.2f));
  EXPECT_FALSE(ExpCurve::IsValid(10, 0.9f));
  // Even a rejected curve ends: no level is shorter than 1.
  // 40 = 10 + 5 + 2 + 1, then 22 levels of 1.
  EXPECT_EQ(ExpCurve(10, 0.5f).Evaluate(40).level, 27);
}

TEST(ExpCurve, HugeLevelsSaturateInsteadOfOverflowing) {
  EXPECT_EQ(ExpCurve::NextLevelSize(2'000'000'000, 1.2f), std::numeric_limits<int>::max());
  // The first level takes 1,000,000,000 and the second saturates at 2,147,483,647; the
  // 1,147,483,647 left over cannot fill it.
  const ExpProgress p = ExpCurve(1'000'000'000, 10).Evaluate(std::numeric_limits<int>::max());
  EXPECT_EQ(p.level, 2);
}

}  // namespace
}  // namespace varnok
