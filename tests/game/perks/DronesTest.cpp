// Drones: the orbit spread, the drones each level keeps and adds, the hits with the perk's
// source on the enemy nearest to the hero, and a target dropped the frame it walks away.
#include <gtest/gtest.h>

#include <vector>

#include "engine/fx/LineEffect.h"
#include "game/perks/drones/DroneRules.h"
#include "game/perks/drones/Perk_Drone.h"
#include "game/perks/drones/Perk_Drone_Drone.h"
#include "tests/game/perks/DronesSawFireLineTest.h"

namespace varnok::test {
namespace {

using engine::Vector3;

TEST(DroneRulesTest, DronesSpreadByAnIntegerDivisionOf360) {
  struct Case {
    int count;
    std::vector<float> angles;
  };
  const Case cases[] = {
      {1, {0}},
      {3, {0, 120, 240}},
      {7, {0, 51, 102, 154, 205, 257, 308}},
  };
  for (const Case& c : cases)
    for (int i = 0; i < c.count; ++i)
      EXPECT_FLOAT_EQ(DroneRules::OrbitAngle(i, c.count, 0, 90), c.angles[static_cast<size_t>(i)])
          << c.count << " drones, drone " << i;
  // The clock turns them all; angle 0 is the forward axis, 90 the right one.
  EXPECT_FLOAT_EQ(DroneRules::OrbitAngle(1, 3, 2, 30), 180);
  const Vector3 p = DroneRules::OrbitPoint(0, 4, 1, 90, Vector3(1, 0, 1), 2, 1.5f);
  EXPECT_NEAR(p.x, 3, 1e-5f);
  EXPECT_NEAR(p.z, 1, 1e-5f);
  EXPECT_FLOAT_EQ(p.y, 1.5f);
}

class DronesBattleTest : public PerksBTest {
 protected:
  std::vector<engine::Ref<Perk_Drone_Drone>> DronesOf(const Perk_Drone& perk) {
    auto* runtime = RuntimeOf<Perk_Drone::Runtime>(perk);
    return runtime ? runtime->drones : std::vector<engine::Ref<Perk_Drone_Drone>>{};
  }
};

TEST_F(DronesBattleTest, EachLevelKeepsTheDronesBeforeItAndAddsTheMissingOnes) {
  StartBattleB();
  const char* levels[] = {"perks/drones/drone_1", "perks/drones/drone_2", "perks/drones/drone_3"};
  std::vector<engine::Ref<Perk_Drone_Drone>> before;
  float clockBefore = 0;
  for (const char* path : levels) {
    const auto perk = Take<Perk_Drone>(path);
    ASSERT_NE(perk, nullptr);
    const auto drones = DronesOf(*perk);
    ASSERT_EQ(static_cast<int>(drones.size()), perk->count) << path;
    // The earlier drones are the same objects, in the same order, now fed by this level.
    for (size_t i = 0; i < before.size(); ++i) EXPECT_TRUE(drones[i] == before[i]) << path << " drone " << i;
    for (const auto& drone : drones) {
      ASSERT_TRUE(drone);
      EXPECT_EQ(drone->Listener, perk.get());
    }
    // The orbit goes on from the previous level's clock.
    EXPECT_GE(RuntimeOf<Perk_Drone::Runtime>(*perk)->timer, clockBefore);
    StepSeconds(1);
    clockBefore = RuntimeOf<Perk_Drone::Runtime>(*perk)->timer;
    EXPECT_GE(clockBefore, 1.0f - 1e-3f);
    before = drones;
  }
  // Launched, every drone flies its orbit point at the orbit's height.
  for (const auto& drone : before) {
    EXPECT_TRUE(drone->isLaunched);
    EXPECT_NEAR(drone->transform()->position().y, PerkAt<Perk_Drone>("perks/drones/drone_3")->height, 0.05f);
  }
}

TEST_F(DronesBattleTest, ADroneHoldsItsBeamOnTheEnemyNearestToTheHeroAndHitsWithThePerksSource) {
  StartBattleB();
  // Both within reach of the drone wherever it circles; the nearer to the hero is the target.
  Unit* nearHero = PlaceEnemy({0.5f, 0, 0});
  Unit* fartherOut = PlaceEnemy({-1.2f, 0, 0.5f});
  Unit* offScreen = PlaceEnemy({0, 0, 6});
  const auto perk = Take<Perk_Drone>("perks/drones/drone_1");
  StepSeconds(3);
  const auto drones = DronesOf(*perk);
  ASSERT_EQ(drones.size(), 1u);
  EXPECT_EQ(drones[0]->Target(), nearHero);
  EXPECT_GT(Lost(nearHero), 0);
  EXPECT_EQ(Lost(fartherOut), 0);
  EXPECT_EQ(Lost(offScreen), 0);
  EXPECT_GT(Damage(perk->statName), 0);
  ASSERT_NE(drones[0]->beam.get(), nullptr);
  EXPECT_TRUE(drones[0]->beam->activeSelf());
  EXPECT_GT(EffectPlays("Beam"), 0u);
  EXPECT_GT(EffectPlays("Range"), 0u);  // the ground marker shows once launched
}

TEST_F(DronesBattleTest, ATargetThatWalksOutOfReachIsDroppedWithItsBeamInTheSameFrame) {
  StartBattleB();
  Unit* enemy = PlaceEnemy({0.5f, 0, 0});
  const auto perk = Take<Perk_Drone>("perks/drones/drone_1");
  StepSeconds(1);
  Perk_Drone_Drone* drone = DronesOf(*perk)[0].get();
  ASSERT_EQ(drone->Target(), enemy);

  MoveTo(enemy, {0, 0, -11});
  Step();
  EXPECT_EQ(drone->Target(), nullptr);
  EXPECT_FALSE(drone->beam->activeSelf());
}

}  // namespace
}  // namespace varnok::test
