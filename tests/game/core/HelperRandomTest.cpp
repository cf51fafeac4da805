/*
 * Pins down the random helpers by feeding them either a ScriptedRandom, which hands out listed
 * draws and counts them in next, or a seeded RandomGenerator. Scripted draws give exact answers at
 * the edges; seeded runs check the spread of results and that equal seeds replay equal sequences.
 * The scripted rounding and weighting cases also check the number of draws, because an extra one
 * would shift what later callers get from the same generator.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/random/Random.h"
#include "game/core/HelperRandom.h"
#include "tests/game/core/CoreTestSupport.h"

namespace varnok {
namespace {

using test::ScriptedRandom;

// The draw times the total weight gives r, and a weight that r is not below is subtracted before
// the next is tried. The comparison is strict, so a zero weight cannot be hit even by r = 0. When
// every weight is missed the result falls back to index 0.
TEST(HelperRandom, WeightedChoiceWalksTheWeightsWithOneDraw) {
  struct Case {
    std::vector<float> weights;
    float draw;
    int expected;
  };
  const Case cases[] = {
      {{0.25f, 0.75f}, 0.6f, 1},  // r = 0.6 misses 0.25, leaves 0.35 < 0.75
      {{0.25f, 0.75f}, 0.0f, 0},
      {{0, 0}, 0.5f, 0},          // nothing to hit
      {{1}, 1.0f, 0},
      {{0, 1}, 0.0f, 1},
      {{0, 1}, 0.999f, 1},
      {{0, 1}, 1.0f, 0},          // a draw equal to the total misses every weight
      {{2, 6}, 0.25f, 1},         // weights need not sum to 1: r = 2 is not below 2
      {{-1, 3}, 0.5f, 1},         // r = 1 misses -1, leaves 2 < 3
      {{}, 0.5f, 0},
  };
  for (const Case& c : cases) {
    ScriptedRandom random{{c.draw}};
    EXPECT_EQ(Helper::GetRandomIndexByWeight(c.weights, random), c.expected)
        << "draw " << c.draw << " over " << c.weights.size() << " weights";
    // The draw is spent even for an empty list or a zero total.
    EXPECT_EQ(random.next, 1u) << "exactly one draw";
  }
}

TEST(HelperRandom, WeightedChoiceOverProjectedItemsMatchesThePlainList) {
  struct Entry {
    int id;
    float weight;
  };
  const std::vector<Entry> entries{{7, 1}, {8, 2}, {9, 1}};
  const std::vector<float> weights{1, 2, 1};
  // Equal seeds keep the two overloads in step over 200 rounds only if both use the same number of
  // draws per call.
  engine::RandomGenerator a(42), b(42);
  for (int i = 0; i < 200; ++i)
    ASSERT_EQ(Helper::GetRandomIndexByWeight(entries, &Entry::weight, a), Helper::GetRandomIndexByWeight(weights, b));
}

TEST(HelperRandom, RoundRandomKeepsWholeNumbersAndRoundsUpByTheFraction) {
  struct Case {
    float value;
    float draw;
    int expected;
  };
  // The fraction is measured from the floor: -1.25 is -2 plus 0.75, so draw 0.7 rounds up to -1
  // and draw 0.8 stays at -2. Values beyond the int range clamp to its ends, and NaN gives 0.
  for (const Case& c : {Case{5.0f, 0.0f, 5}, Case{5.0f, 1.0f, 5}, Case{0.0f, 0.0f, 0}, Case{2.5f, 0.49f, 3},
                        Case{2.5f, 0.5f, 2}, Case{-1.25f, 0.7f, -1}, Case{-1.25f, 0.8f, -2},
                        Case{1e20f, 0.5f, std::numeric_limits<int>::max()},
                        Case{-1e20f, 0.5f, std::numeric_limits<int>::min()},
                        Case{std::numeric_limits<float>::quiet_NaN(), 0.5f, 0}}) {
    ScriptedRandom random{{c.draw}};
    EXPECT_EQ(Helper::RoundRandom(c.value, random), c.expected) << c.value << " with draw " << c.draw;
    EXPECT_EQ(random.next, 1u);
  }
}

TEST(HelperRandom, RoundRandomHasTheValueAsItsMean) {
  engine::RandomGenerator random(7);
  int ups = 0;
  for (int i = 0; i < 10000; ++i) ups += Helper::RoundRandom(0.999f, random);
  // About 9990 of the 10000 results should round up; the upper bound demands at least one that
  // does not.
  EXPECT_GT(ups, 9950);
  EXPECT_LT(ups, 10000);

  engine::RandomGenerator random2(8);
  long sum = 0;
  for (int i = 0; i < 10000; ++i) sum += Helper::RoundRandom(2.3f, random2);
  EXPECT_NEAR(sum / 10000.0, 2.3, 0.02);

  // The engine overload draws from the global generator, so a seed replays it.
  engine::Random::InitState(99);
  std::vector<int> first;
  for (int i = 0; i < 20; ++i) first.push_back(Helper::RoundRandom(0.5f));
  engine::Random::InitState(99);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Helper::RoundRandom(0.5f), first[static_cast<size_t>(i)]);
}

TEST(HelperRandom, UniformPickAndShuffle) {
  const std::vector<int> empty;
  engine::RandomGenerator random(3);
  EXPECT_THROW(Helper::Random(empty, random), std::invalid_argument);

  const std::vector<int> items{1, 2, 3, 4, 5, 6, 7, 8};
  // Nine slots let the values 1 to 8 index directly. About 100 hits are expected for each value,
  // so 50 leaves wide room for chance.
  std::vector<int> seen(9, 0);
  for (int i = 0; i < 800; ++i) ++seen[static_cast<size_t>(Helper::Random(items, random))];
  for (int v : items) EXPECT_GT(seen[static_cast<size_t>(v)], 50) << v;

  engine::RandomGenerator s1(11), s2(11);
  const std::vector<int> shuffled = Helper::Shuffle(items, s1);
  EXPECT_EQ(shuffled, Helper::Shuffle(items, s2));
  // A shuffle may return its input order by chance, so this check depends on the fixed seed.
  EXPECT_NE(shuffled, items);
  std::vector<int> sorted = shuffled;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, items);

  // Equal keys keep the original order.
  ScriptedRandom ties{{0.5f, 0.5f, 0.5f}};
  EXPECT_EQ(Helper::Shuffle(std::vector<int>{3, 1, 2}, ties), (std::vector<int>{3, 1, 2}));
}

}  // namespace
}  // namespace varnok
