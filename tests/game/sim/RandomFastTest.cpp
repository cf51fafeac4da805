/*
 * Pins the numbers RandomFast draws, so that a run can be repeated from its seed. The generator
 * keeps one state below 2147483647 and gives samples as fractions of that modulus; the int, float,
 * circle and sphere draws are checked as spreads of such samples. Several tests run two generators
 * from one seed side by side and compare samples or State(), so an extra or missing draw shows.
 * The last two cover burst timing and seed creation.
 */
#include "game/sim/RandomFast.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "game/core/HelperRandom.h"
#include "game/perks/PerkTiming.h"

namespace varnok {
namespace {

// The first sample is the seed itself over the modulus, 1 / 2147483647 or about 4.6566e-10, so
// seed 1 starts almost at zero.
TEST(RandomFast, SeedOneGivesTheKnownSequence) {
  RandomFast random(1);
  EXPECT_DOUBLE_EQ(random.InternalSample(), 1.0 / 2147483647.0);
  EXPECT_DOUBLE_EQ(random.InternalSample(), 1132489760.0 / 2147483647.0);
  EXPECT_NEAR(random.InternalSample(), 0.38488651, 1e-8);

  RandomFast floats(1);
  EXPECT_NEAR(floats.GetFloat(), 4.6566e-10f, 1e-14f);
  EXPECT_NEAR(floats.GetFloat(), 0.52735664f, 1e-7f);
  EXPECT_NEAR(floats.GetFloat(), 0.38488651f, 1e-7f);
}

TEST(RandomFast, SeedZeroActsAsOne) {
  RandomFast zero(0);
  RandomFast one(1);
  EXPECT_EQ(zero.Seed, 1);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(zero.InternalSample(), one.InternalSample());
}

TEST(RandomFast, NegativeSeedIsWidenedWithItsSign) {
  RandomFast random(-5);
  EXPECT_EQ(random.Seed, -5);
  // Modulo 2147483647, 2^64 leaves 4, so -5 widened to 2^64 - 5 leaves 2147483646. Widened without
  // its sign, 2^32 - 5 would leave 2147483644.
  EXPECT_EQ(random.State(), (~uint64_t(0) - 4) % RandomFast::kModulus);
}

TEST(RandomFast, ReseedingRestartsTheSequenceAndSeedWriteDoesNot) {
  RandomFast random(42);
  const double first = random.InternalSample();
  // This draw and the write to Seed leave the generator away from its start, so a NewSeed that did
  // nothing would fail the check.
  random.InternalSample();
  random.Seed = 7;
  random.NewSeed(42);
  EXPECT_EQ(random.InternalSample(), first);
}

TEST(RandomFast, SeedsThatReduceToZeroStayAtTheMinimum) {
  // The first is the modulus itself and -4 widens to 2^64 - 4, a multiple of it. The replacement
  // of seed 0 by 1 does not catch them, and state 0 yields 0 on every draw.
  for (int seed : {2147483647, -4}) {
    RandomFast random(seed);
    EXPECT_EQ(random.State(), 0u) << seed;
    for (int i = 0; i < 10; ++i) {
      EXPECT_EQ(random.GetFloat(), 0.0f);
      EXPECT_EQ(random.Range(3, 9), 3);
      EXPECT_EQ(random.Range(-2.5f, 4.0f), -2.5f);
    }
  }
}

TEST(RandomFast, IntRangeEdgeCases) {
  RandomFast random(12345);
  for (int i = 0; i < 1000; ++i) {
    EXPECT_EQ(random.Range(0, 1), 0);
    EXPECT_EQ(random.Range(5, 5), 5);
    const int index = random.Range(0, 7);
    EXPECT_GE(index, 0);
    EXPECT_LT(index, 7);
  }
}

TEST(RandomFast, IntRangeWidthSaturatesInsteadOfWrapping) {
  // INT_MAX - INT_MIN wraps to -1 in 32 bits, which would put every result at or below
  // the minimum; saturated it stays a spread over the lower half.
  RandomFast random(99);
  for (int i = 0; i < 1000; ++i) {
    // The width stops at 2147483647 and a sample stays below 1, so the highest result is
    // -2147483648 + 2147483646 = -2.
    const int wide = random.Range(INT_MIN, INT_MAX);
    EXPECT_GE(wide, INT_MIN);
    EXPECT_LT(wide, 0);
    const int high = random.Range(-10, INT_MAX);
    EXPECT_GE(high, -10);
  }
  RandomFast reversed(99);
  // With the bounds swapped the width saturates at INT_MIN, and 2147483647 - 2147483648 = -1 is
  // the floor.
  for (int i = 0; i < 1000; ++i) EXPECT_GE(reversed.Range(INT_MAX, INT_MIN), -1);
}

TEST(RandomFast, FloatRangeStaysInside) {
  RandomFast random(2024);
  for (int i = 0; i < 1000; ++i) {
    const float value = random.Range(-3.0f, 8.0f);
    EXPECT_GE(value, -3.0f);
    EXPECT_LE(value, 8.0f);
  }
}

TEST(RandomFast, InsideCircleFillsTheSquare) {
  RandomFast random(3);
  bool outsideDisc = false;
  for (int i = 0; i < 2000; ++i) {
    const auto p = random.GetInsideCircle(1);
    EXPECT_LE(std::abs(p.x), 1.0f);
    EXPECT_LE(std::abs(p.y), 1.0f);
    outsideDisc |= p.sqrMagnitude() > 1.0f;
  }
  EXPECT_TRUE(outsideDisc);
}

TEST(RandomFast, InsideSphereDrawsThreeTimesInOrder) {
  RandomFast random(8);
  RandomFast copy(8);
  const auto p = random.GetInsideSphere(2);
  EXPECT_FLOAT_EQ(p.x, static_cast<float>(2 * copy.InternalSample() - 1) * 2);
  EXPECT_FLOAT_EQ(p.y, static_cast<float>(2 * copy.InternalSample() - 1) * 2);
  EXPECT_FLOAT_EQ(p.z, static_cast<float>(2 * copy.InternalSample() - 1) * 2);
  EXPECT_EQ(random.State(), copy.State());
}

TEST(RandomFast, SharedHelpersTakeOneDrawPerCall) {
  RandomFast random(77);
  RandomFast copy(77);
  const std::vector<float> weights{1, 2, 3};
  Helper::GetRandomIndexByWeight(std::span<const float>(weights), random);
  copy.InternalSample();
  Helper::RoundRandom(2.5f, random);
  copy.InternalSample();
  Helper::Random(weights, random);
  copy.InternalSample();
  EXPECT_EQ(random.State(), copy.State());
}

TEST(RandomFast, DrivesThePerkBurstTimingReproducibly) {
  const BurstTuning tuning{8, 0.5f, 2, 3, 0.1f, 0.6f};
  std::vector<int> shotSteps[2];
  for (auto& steps : shotSteps) {
    RandomFast random(31);
    Burst burst;
    burst.Start(tuning);
    for (int step = 0; step < 600; ++step) {
      burst.TryStartShots(1.0f / 60, tuning);
      if (burst.TryUpdateShots(1.0f / 60, tuning, random)) steps.push_back(step);
    }
  }
  // Two empty lists would compare equal, so at least one shot is required first.
  EXPECT_FALSE(shotSteps[0].empty());
  EXPECT_EQ(shotSteps[0], shotSteps[1]);
}

TEST(RandomSeed, SeedsVary) {
  // Eight cryptographic draws that all agree would mean a constant source.
  std::vector<int> seeds;
  for (int i = 0; i < 8; ++i) seeds.push_back(RandomSeed::Crypto());
  bool differ = false;
  for (int s : seeds) differ |= s != seeds[0];
  EXPECT_TRUE(differ);
  RandomFast fresh;
  EXPECT_NE(fresh.Seed, 0);
}

}  // namespace
}  // namespace varnok
