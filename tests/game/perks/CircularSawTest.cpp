// The circular saw: its steering and cut rules on plain data, and in a battle the chase of
// the farthest hunted enemy, the cuts with the "CircularSaw" source, the wander ring when
// nothing is hunted, and the older saw parked when the next level comes.
#include <gtest/gtest.h>

#include <optional>

#include "engine/random/Random.h"
#include "game/perks/drones/DroneRules.h"
#include "game/perks/saw/CircularSaw.h"
#include "game/perks/saw/Perk_CircularSaw.h"
#include "game/perks/saw/SawRules.h"
#include "tests/game/perks/DronesSawFireLineTest.h"

namespace varnok::test {
namespace {

using engine::Vector2;
using engine::Vector3;

TEST(HitClockTest, AHitFallsOnTheFirstStepAtOrAfterThePeriodAndTheCountRestartsFromZero) {
  HitClock clock;
  // Steps of 0.3 against a period of 0.5: hits on the 2nd step (0.6), then 0.3, 0.6 again.
  const bool expected[] = {false, true, false, true, false, true};
  for (bool hit : expected) EXPECT_EQ(clock.Step(0.3f, 0.5f), hit);
  EXPECT_FLOAT_EQ(clock.elapsed, 0);
}

TEST(SawRulesTest, WanderPointsLieOnTheRingAtTheSawsHeight) {
  // A direction of no length gives the centre; any other is normalised.
  EXPECT_EQ(SawRules::WanderPoint(Vector2(0, 0), 0.8f, 9, 0.3f), Vector3(0, 0.3f, 0));
  const Vector3 p = SawRules::WanderPoint(Vector2(0.1f, 0.1f), 0.8f, 9, 0.3f);
  EXPECT_NEAR(Vector2(p.x, p.z).magnitude(), 0.8f * 9, 1e-4f);
  EXPECT_FLOAT_EQ(p.y, 0.3f);

  engine::RandomGenerator random(7);
  for (int i = 0; i < 200; ++i) {
    const Vector3 w = SawRules::DrawWanderPoint(random, 9, 0.3f);
    const float d = Vector2(w.x, w.z).magnitude();
    if (d == 0) continue;  // the rare empty direction
    EXPECT_GE(d, 0.75f * 9 - 1e-4f);
    EXPECT_LE(d, 9 + 1e-4f);
  }
}

TEST(SawRulesTest, TheSawChasesUntilHalfItsRadiusAndPicksANewWanderPointOnlyOnArrival) {
  engine::RandomGenerator random(1);
  Vector3 targetPos(5, 0.3f, 5);
  // Within half the radius of its target the steering point stays.
  SawRules::Steer(Vector3(0, 0.3f, 0), Vector3(0.4f, 0, 0), 1.0f, 0.3f, 9, targetPos, random);
  EXPECT_EQ(targetPos, Vector3(5, 0.3f, 5));
  // Farther, it is the midpoint at the saw's height.
  SawRules::Steer(Vector3(0, 0.3f, 0), Vector3(4, 0, 0), 1.0f, 0.3f, 9, targetPos, random);
  EXPECT_EQ(targetPos, Vector3(2, 0.3f, 0));
  // Without a target, nothing is drawn until the saw has arrived.
  const engine::RandomState before = random.state();
  SawRules::Steer(Vector3(0, 0.3f, 0), std::nullopt, 1.0f, 0.3f, 9, targetPos, random);
  EXPECT_EQ(targetPos, Vector3(2, 0.3f, 0));
  EXPECT_EQ(random.state(), before);
  SawRules::Steer(Vector3(2, 0.3f, 0.05f), std::nullopt, 1.0f, 0.3f, 9, targetPos, random);
  EXPECT_NE(targetPos, Vector3(2, 0.3f, 0));
}

TEST(SawRulesTest, TheHuntedCircleIsAroundTheOriginAndTheCutOnTheGroundPlane) {
  EXPECT_TRUE(SawRules::IsEnemyInCircle(Vector3(9, 0, 0), 9));
  EXPECT_FALSE(SawRules::IsEnemyInCircle(Vector3(6.5f, 0, 6.5f), 9));
  // Height plays no part in a cut.
  EXPECT_TRUE(SawRules::IsEnemyInRange(Vector3(0, 5, 0), Vector3(1, 0, 0), 1));
  EXPECT_FALSE(SawRules::IsEnemyInRange(Vector3(0, 0, 0), Vector3(1.01f, 0, 0), 1));
  // The farthest of the hunted ones; equally far ones keep their order.
  const Vector3 units[] = {{1, 0, 0}, {3, 0, 0}, {-3, 0, 0}, {20, 0, 0}};
  const auto pick = DroneRules::FarthestIndex(
      units, [](Vector3 u) { return u; }, Vector3::zero(), [](Vector3 u) { return SawRules::IsEnemyInCircle(u, 9); });
  EXPECT_EQ(pick, 1);
}

class CircularSawBattleTest : public PerksBTest {
 protected:
  CircularSaw* SawOf(const Perk_CircularSaw& perk) {
    auto* runtime = RuntimeOf<Perk_CircularSaw::Runtime>(perk);
    return runtime ? runtime->saw.get() : nullptr;
  }
};

TEST_F(CircularSawBattleTest, TheSawHuntsTheFarthestEnemyInRangeAndCutsItAsCircularSaw) {
  StartBattleB();
  SetHeroRange(3);
  Unit* hunted = PlaceEnemy({2.5f, 0, 0});
  Unit* nearer = PlaceEnemy({0, 0, 1.2f});    // hunted too, but the saw goes for the farthest
  Unit* outside = PlaceEnemy({0, 0, -4.2f});  // on screen, beyond the hero's range
  const auto perk = Take<Perk_CircularSaw>("perks/saw/saw_1");
  ASSERT_NE(SawOf(*perk), nullptr);

  StepSeconds(4);
  EXPECT_GT(Lost(hunted), 0);
  EXPECT_EQ(Lost(outside), 0);
  EXPECT_EQ(Lost(nearer), 0);  // the nearest would have been cut on the way
  EXPECT_GT(Damage("CircularSaw"), 0);
  EXPECT_GT(EffectPlays("SawHit"), 0u);
  const CircularSaw* saw = SawOf(*perk);
  EXPECT_FLOAT_EQ(saw->transform()->position().y, perk->height);
  EXPECT_LE(DroneRules::GroundDistance(saw->transform()->position(), hunted->position()), perk->damageRad);
}

TEST_F(CircularSawBattleTest, WithNothingToHuntTheSawWandersOnTheRangeRing) {
  StartBattleB();
  SetHeroRange(3);
  const auto perk = Take<Perk_CircularSaw>("perks/saw/saw_1");
  const float range = HeroUnit().CurrentStats.Range();
  for (int second = 0; second < 6; ++second) {
    StepSeconds(1);
    const CircularSaw* saw = SawOf(*perk);
    ASSERT_NE(saw, nullptr);
    const Vector3 to = saw->TargetPos;
    const float d = Vector2(to.x, to.z).magnitude();
    if (second > 0) {
      EXPECT_GE(d, 0.75f * range - 1e-3f);
      EXPECT_LE(d, range + 1e-3f);
    }
    EXPECT_FLOAT_EQ(to.y, perk->height);
  }
  EXPECT_EQ(Damage("CircularSaw"), 0);
}

TEST_F(CircularSawBattleTest, TheNextLevelMakesANewSawAndParksTheOldOneWhereItsRoutineLeftIt) {
  StartBattleB();
  SetHeroRange(2.5f);
  const auto first = Take<Perk_CircularSaw>("perks/saw/saw_1");
  StepSeconds(1);
  const auto second = Take<Perk_CircularSaw>("perks/saw/saw_2");
  CircularSaw* older = SawOf(*first);
  CircularSaw* newer = SawOf(*second);
  ASSERT_TRUE(older && newer);
  ASSERT_NE(older, newer);
  const Vector3 parked = older->TargetPos;
  const Vector3 outward = Vector3(parked.x, 0, parked.z).normalized();
  // A lure inside the range on the other side keeps the new saw busy far from the old one.
  PlaceEnemy(outward * -1.0f - HeroPos());

  // The old saw settles at its last steering point and keeps cutting there with its level.
  for (int i = 0; i < 600 && Vector3::Distance(older->transform()->position(), parked) > 1e-3f; ++i) Step();
  ASSERT_LT(Vector3::Distance(older->transform()->position(), parked), 1e-3f);
  // Just beyond the hero's range, where the new saw hunts nothing, within the old one's reach.
  Unit* beyond = PlaceEnemy(outward * 2.7f - HeroPos());
  for (int i = 0; i < static_cast<int>((first->damageTimer + 0.1f) / kDt); ++i) {
    Step();
    ASSERT_GT(DroneRules::GroundDistance(newer->transform()->position(), beyond->position()), second->damageRad)
        << "the new saw came by: the cut would not be the old saw's";
  }
  EXPECT_EQ(older->TargetPos, parked);
  EXPECT_EQ(older->Listener, first.get());
  EXPECT_EQ(newer->Listener, second.get());
  EXPECT_GT(Lost(beyond), 0);
}

}  // namespace
}  // namespace varnok::test
