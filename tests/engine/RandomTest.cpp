/*
 * Tests the seeded random generator and the global Random functions that mirror it. Most tests fix
 * the state through a seed or a saved state and then check exact replay, range limits or the
 * spread of many draws. Every draw advances the state, so two generators stay in step only if they
 * make the same calls in the same order. Fixed seeds also make the statistical checks give the
 * same result on each run.
 */
#include "engine/random/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <set>
#include <vector>

namespace engine {
namespace {

// States whose next raw draw is 0 and 0xFFFFFFFF: the ends of every float draw.
constexpr RandomState kNextDrawZero{{1, 0, 0, 0}};
// Both states have a nonzero first word, since an all-zero state would be replaced by the default
// seed.
constexpr RandomState kNextDrawMax{{1, 0x831C71C7, 0, 0}};

TEST(RandomTest, SeedFixesTheSequenceOnEveryMachine) {
  // Pinned outputs: a change here changes every seeded run and replay.
  RandomGenerator g(42);
  EXPECT_EQ(g.state(), (RandomState{{0x2FEB6E95, 0xBDD73226, 0xB266F103, 0x28EFE333}}));
  const std::vector<uint32_t> expected{1776835114u, 4165204688u, 17111135u, 2317295270u};
  for (uint32_t e : expected) EXPECT_EQ(g.NextUInt(), e);
}

TEST(RandomTest, SameSeedSameDrawsDifferentSeedDifferentDraws) {
  RandomGenerator a(7), b(7), c(8);
  bool anyDiffers = false;
  for (int i = 0; i < 100; ++i) {
    const float va = a.value();
    EXPECT_EQ(va, b.value());
    EXPECT_EQ(a.Range(-5, 5), b.Range(-5, 5));
    EXPECT_EQ(a.onUnitSphere(), b.onUnitSphere());
    // One difference is enough, because two seeds may give the same value on a single draw.
    anyDiffers |= va != c.value();
  }
  EXPECT_TRUE(anyDiffers);

  // By now b has made many draws; seeding it again must leave nothing of them behind.
  b.InitState(7);
  RandomGenerator fresh(7);
  EXPECT_EQ(b.state(), fresh.state());
}

TEST(RandomTest, RestoredStateReplaysTheDraws) {
  RandomGenerator g(3);
  // Moves on from the seeded state, so the saved one lies in the middle of a sequence.
  g.value();
  const RandomState saved = g.state();
  std::vector<float> first;
  for (int i = 0; i < 20; ++i) first.push_back(g.Range(-2.0f, 9.0f));
  g.SetState(saved);
  for (float f : first) EXPECT_EQ(g.Range(-2.0f, 9.0f), f);
}

TEST(RandomTest, AllZeroStateIsRejected) {
  RandomGenerator g;
  g.SetState(RandomState{});
  // All zeros is not kept; the generator takes the state of its default seed.
  EXPECT_EQ(g.state(), RandomGenerator(RandomGenerator::kDefaultSeed).state());
}

TEST(RandomTest, GlobalBehavesLikeAnOwnGenerator) {
  Random::InitState(99);
  RandomGenerator own(99);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(Random::value(), own.value());
    EXPECT_EQ(Random::Range(0, 1000), own.Range(0, 1000));
    EXPECT_EQ(Random::Range(1.5f, 2.5f), own.Range(1.5f, 2.5f));
    EXPECT_EQ(Random::insideUnitCircle(), own.insideUnitCircle());
    EXPECT_EQ(Random::insideUnitSphere(), own.insideUnitSphere());
    EXPECT_EQ(Random::onUnitSphere(), own.onUnitSphere());
  }
  const RandomState saved = Random::state();
  const float next = Random::value();
  Random::SetState(saved);
  EXPECT_EQ(Random::value(), next);
}

TEST(RandomTest, ValueIncludesBothEnds) {
  RandomGenerator g;
  g.SetState(kNextDrawZero);
  EXPECT_EQ(g.value(), 0.0f);
  g.SetState(kNextDrawMax);
  // The largest raw draw gives exactly 1, so code that scales value() to an index must allow for
  // the upper end.
  EXPECT_EQ(g.value(), 1.0f);

  g.InitState(5);
  float lo = 1, hi = 0;
  for (int i = 0; i < 20000; ++i) {
    const float v = g.value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_LT(lo, 0.01f);
  EXPECT_GT(hi, 0.99f);
}

TEST(RandomTest, FloatRangeHitsBothEndsExactly) {
  struct Case { float min, max; };
  // Values whose difference rounds, a range across zero, a reversed one, and one wider
  // than the largest float.
  const Case cases[] = {{0.1f, 0.7f}, {-3.3f, 7.9f}, {5.0f, -1.25f}, {-FLT_MAX, FLT_MAX}, {2.0f, 2.0f}};
  RandomGenerator g;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.min << " .. " << c.max);
    g.SetState(kNextDrawZero);
    EXPECT_EQ(g.Range(c.min, c.max), c.min);
    g.SetState(kNextDrawMax);
    // The bounds keep their roles when reversed: for 5 to -1.25 the lowest draw gives 5 and the
    // highest -1.25.
    EXPECT_EQ(g.Range(c.min, c.max), c.max);

    g.InitState(11);
    const float lo = std::min(c.min, c.max), hi = std::max(c.min, c.max);
    for (int i = 0; i < 2000; ++i) {
      const float r = g.Range(c.min, c.max);
      ASSERT_TRUE(r >= lo && r <= hi) << r;
    }
  }
}

TEST(RandomTest, IntRangeExcludesMaxAndReachesEveryOtherValue) {
  RandomGenerator g(21);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int r = g.Range(-3, 4);
    ASSERT_GE(r, -3);
    ASSERT_LT(r, 4);
    seen.insert(r);
  }
  // From -3 to 3 there are seven values, so all of them turned up.
  EXPECT_EQ(seen.size(), 7u);

  for (int i = 0; i < 100; ++i) {
    // The span is 2^32 - 1, which does not fit in an int.
    const int r = g.Range(INT_MIN, INT_MAX);
    ASSERT_LT(r, INT_MAX);
  }
  EXPECT_EQ(g.Range(0, 1), 0);
}

TEST(RandomTest, IntRangeIsUniform) {
  // A span of 3 * 2^30: a plain modulo of the raw draw would put half the results, not a
  // third, in the lowest 2^30 values.
  RandomGenerator g(8);
  const int min = INT_MIN, max = 1 << 30;
  const int64_t firstThirdEnd = int64_t(INT_MIN) + (int64_t(1) << 30);
  int firstThird = 0;
  const int n = 30000;
  for (int i = 0; i < n; ++i) firstThird += g.Range(min, max) < firstThirdEnd;
  // A modulo would map the top quarter of the 2^32 raw draws back onto the lowest 2^30 values,
  // giving 0.5 here.
  EXPECT_NEAR(double(firstThird) / n, 1.0 / 3.0, 0.02);

  int counts[3] = {};
  for (int i = 0; i < 30000; ++i) ++counts[g.Range(0, 3)];
  for (int c : counts) EXPECT_NEAR(c, 10000, 500);
}

TEST(RandomTest, DegenerateIntRangeReturnsMinWithoutDrawing) {
  RandomGenerator g(4);
  const RandomState before = g.state();
  EXPECT_EQ(g.Range(5, 5), 5);
  EXPECT_EQ(g.Range(5, -2), 5);
  // An empty or reversed int range uses up no draw, so later results do not shift.
  EXPECT_EQ(g.state(), before);
}

TEST(RandomTest, GeometricDrawsStayOnOrInsideTheUnitShape) {
  RandomGenerator g(13);
  bool quadrant[4] = {};
  for (int i = 0; i < 5000; ++i) {
    const Vector2 c = g.insideUnitCircle();
    ASSERT_LE(c.sqrMagnitude(), 1.0f);
    // The signs of x and y pick the index: x negative and y positive gives 2.
    quadrant[(c.x < 0) * 2 + (c.y < 0)] = true;
    ASSERT_LE(g.insideUnitSphere().sqrMagnitude(), 1.0f);
    const Vector3 s = g.onUnitSphere();
    // Points on the surface get a tolerance for rounding; the two inside checks above allow none.
    ASSERT_NEAR(s.magnitude(), 1.0f, 1e-6f);
  }
  for (bool q : quadrant) EXPECT_TRUE(q);
}

}  // namespace
}  // namespace engine
