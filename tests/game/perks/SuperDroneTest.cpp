// Super drone: the rocket and steering rules on plain data, the merge of the small drones
// into the large one (also when a wave win stops the manager's routines in the middle of
// it), the large drone's beam and rocket hits, and the large drone that comes at once when
// this battle ran no drones.
#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Mathf.h"
#include "game/battle/flow/Level.h"
#include "game/battle/flow/LevelState.h"
#include "game/perks/drones/Perk_Drone.h"
#include "game/perks/drones/Perk_Drone_Drone.h"
#include "game/perks/superdrone/Perk_DroneSuper.h"
#include "game/perks/superdrone/Rocket.h"
#include "game/perks/superdrone/RocketHolder.h"
#include "game/perks/superdrone/RocketRules.h"
#include "game/perks/superdrone/SuperDroneRules.h"
#include "tests/game/perks/DronesSawFireLineTest.h"

namespace varnok::test {
namespace {

using engine::Vector2;
using engine::Vector3;

TEST(RocketRulesTest, AVolleyLaunchesWhileTheIndexIsBelowTheCount) {
  const std::pair<float, int> cases[] = {{3, 3}, {2.5f, 3}, {0.1f, 1}, {0, 0}, {-2, 0}, {1e20f, INT32_MAX}};
  for (const auto& [count, rockets] : cases) EXPECT_EQ(RocketRules::CountOf(count), rockets) << count;
  // The live launcher waits a cooldown for its first volley; the simulated one fires at once.
  EXPECT_FLOAT_EQ(RocketRules::Volley(5, 3, 0.25f, false).startCD, 5);
  EXPECT_FLOAT_EQ(RocketRules::Volley(5, 3, 0.25f, true).startCD, 0);
}

TEST(RocketRulesTest, ARocketTurnsAtMostItsRateKeepingItsSpeedAndALiveBlastIsStrict) {
  const Vector3 turned = RocketRules::Turn(Vector3(0, 0, 2), Vector3(10, 0, 0), 1, 0.5f);
  EXPECT_NEAR(turned.magnitude(), 2, 1e-5f);
  EXPECT_NEAR(Vector3::Angle(Vector3(0, 0, 1), turned), 0.5f * engine::Mathf::Rad2Deg, 1e-2f);
  EXPECT_FALSE(RocketRules::InBlast(1, 1));
  EXPECT_TRUE(RocketRules::InSimBlast(1, 1));
  EXPECT_EQ(RocketRules::LaunchAim(Vector3(1, 2, 3), 2, 0.5f, Vector2(1, -1)), Vector3(1.5f, 4, 2.5f));
  EXPECT_EQ(RocketRules::LaunchDirection(0, 0, Vector2(0, 0)), Vector3::zero());
}

TEST(SuperDroneRulesTest, TheDroneIsKeptOutOfTheSphereAboveTheTowerAndRoamsBetweenTheRadii) {
  // Pushed out along its offset onto the sphere, then set to the flight height.
  const Vector3 out = SuperDroneRules::KeepOut(Vector3(1, 2, 0), 3, 2);
  EXPECT_NEAR(out.x, 3, 1e-5f);
  EXPECT_FLOAT_EQ(out.y, 2);
  EXPECT_EQ(SuperDroneRules::KeepOut(Vector3(0, 2, 0), 3, 2), Vector3(0, 2, 0));
  EXPECT_EQ(SuperDroneRules::KeepOut(Vector3(5, 7, 0), 3, 2), Vector3(5, 2, 0));
  // The roam point keeps the disc draw as drawn: it is not normalised.
  EXPECT_EQ(SuperDroneRules::RoamPoint(Vector2(0.5f, 0), 4, 2), Vector3(2, 2, 0));
}

class SuperDroneBattleTest : public PerksBTest {
 protected:
  // The drone line up to its third level, its drones launched.
  std::vector<engine::Ref<Perk_Drone_Drone>> TakeSmallDrones() {
    std::shared_ptr<Perk_Drone> top;
    for (const char* path : {"perks/drones/drone_1", "perks/drones/drone_2", "perks/drones/drone_3"})
      top = Take<Perk_Drone>(path);
    StepSeconds(1);
    return RuntimeOf<Perk_Drone::Runtime>(*top)->drones;
  }
  Perk_Drone_Drone* LargeOf(const Perk_DroneSuper& perk) {
    auto* runtime = RuntimeOf<Perk_DroneSuper::Runtime>(perk);
    return runtime ? runtime->drone.get() : nullptr;
  }
  static int Alive(const std::vector<engine::Ref<Perk_Drone_Drone>>& drones) {
    int n = 0;
    for (const auto& d : drones) n += d ? 1 : 0;
    return n;
  }
  void WinTheWave() {
    BattleSessionState& state = Gm().Session->State();
    state.Timer += Gm().Level->GetLeftWaveTime() + 0.01f;
    for (int i = 0; i < 10 && Gm().Level->LevelState() != LevelState::WinWave; ++i) Step();
    ASSERT_EQ(Gm().Level->LevelState(), LevelState::WinWave);
  }
};

TEST_F(SuperDroneBattleTest, TheSmallDronesMergeIntoALargeDroneThatBeamsAndFiresRockets) {
  StartBattleB();
  const auto small = TakeSmallDrones();
  ASSERT_EQ(Alive(small), 3);
  const auto perk = Take<Perk_DroneSuper>("perks/superdrone/super_drone");
  Perk_Drone_Drone* large = LargeOf(*perk);
  ASSERT_NE(large, nullptr);
  EXPECT_EQ(large->Listener, nullptr);  // out of sight until the merge is over
  EXPECT_EQ(large->transform()->localScale(), Vector3::zero());

  StepSeconds(perk->mergeTime * 0.5f);
  EXPECT_EQ(Alive(small), 3);
  for (const auto& d : small) EXPECT_EQ(d->Listener, nullptr);
  StepSeconds(perk->mergeTime * 0.5f + 0.1f);
  EXPECT_EQ(Alive(small), 0);
  EXPECT_EQ(large->Listener, perk.get());

  Unit* enemy = PlaceEnemy({2, 0, 1.5f});
  const auto* launcher = large->GetComponent<RocketHolder>();
  ASSERT_NE(launcher, nullptr);
  StepSeconds(launcher->cooldown + 2);
  EXPECT_TRUE(large->isLaunched);
  EXPECT_GT(Damage(perk->statName), 0);
  EXPECT_GE(launcher->VolleysStarted(), 1);
  EXPECT_GT(Damage("rocket"), 0);
  EXPECT_GT(Lost(enemy), 0);
  // Never inside the keep-out sphere above the tower once it steers.
  const Vector3 at = large->transform()->position();
  EXPECT_GE(Vector3::Distance(at, Vector3(0, perk->height, 0)), perk->MinRadius() - 1e-3f);
  EXPECT_FLOAT_EQ(at.y, perk->height);
}

TEST_F(SuperDroneBattleTest, AWaveWinDuringTheMergeStillEndsWithTheLargeDroneLaunched) {
  StartBattleB();
  const auto small = TakeSmallDrones();
  const auto perk = Take<Perk_DroneSuper>("perks/superdrone/super_drone");
  StepSeconds(perk->mergeTime * 0.4f);
  ASSERT_EQ(Alive(small), 3);
  WinTheWave();

  StepSeconds(perk->mergeTime + Perk_Drone_Drone::kLaunchTime + 0.2f);
  Perk_Drone_Drone* large = LargeOf(*perk);
  ASSERT_NE(large, nullptr);
  EXPECT_EQ(Alive(small), 0);
  EXPECT_EQ(large->Listener, perk.get());
  EXPECT_TRUE(large->isLaunched);
  // Its steering was stopped with the manager's routines: it stays at the merge point.
  EXPECT_LT(Vector3::Distance(large->transform()->position(), perk->mergePos), 1e-3f);
  Unit* enemy = PlaceEnemy({2, 0, 0});
  StepSeconds(1);
  EXPECT_GT(Lost(enemy), 0);
}

TEST_F(SuperDroneBattleTest, WithoutDronesInThisBattleTheLargeDroneComesAtOnce) {
  StartBattleB();
  const auto perk = Take<Perk_DroneSuper>("perks/superdrone/super_drone");
  Perk_Drone_Drone* large = LargeOf(*perk);
  ASSERT_NE(large, nullptr);
  EXPECT_EQ(large->Listener, perk.get());
  StepSeconds(Perk_Drone_Drone::kLaunchTime + 0.1f);
  EXPECT_TRUE(large->isLaunched);
  // With nothing to hunt it roams between the radii at its height.
  StepSeconds(4);
  const Vector3 to = large->TargetPos;
  EXPECT_FLOAT_EQ(to.y, perk->height);
  EXPECT_LE(Vector2(to.x, to.z).magnitude(), perk->MaxRadius() + 1e-3f);
}

TEST_F(SuperDroneBattleTest, ARocketWithNoSpeedStillBurstsOnItsOwnClockAndOnlyOnce) {
  StartBattleB();
  Unit* enemy = PlaceEnemy({0.5f, 0, 0});
  engine::GameObject* object = engine::GameObject::Create("StillRocket", Gm().UnitHolder());
  auto* rocket = object->AddComponent<Rocket>();
  rocket->speed = 0;
  rocket->selfDestructDelay = 1;
  rocket->Damage = 7;
  rocket->ExplosionRadiusAbs = 1;
  rocket->ExplosionDistance = 0;  // it never reaches anything: only its clock ends it
  const engine::Ref<Rocket> ref(rocket);
  rocket->Fire(HeroPos() + Vector3(0, 2, 0));
  StepSeconds(1.2f);
  EXPECT_FALSE(ref);
  EXPECT_FLOAT_EQ(Damage("rocket"), 7);
  EXPECT_GT(Lost(enemy), 0);
}

}  // namespace
}  // namespace varnok::test
