// The drone and super drone twins in a quiet simulated battle: the orbit and its spread,
// whom a drone picks and lets go, the super drone's hunt, roaming, beam and rocket volleys,
// the launcher numbers it reads from the templates, and runs repeated from one seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/math/Mathf.h"
#include "engine/templates/Template.h"
#include "game/GameModule.h"
#include "game/perks/drones/Perk_Drone.h"
#include "game/perks/superdrone/Perk_DroneSuper.h"
#include "tests/support/SimFixture.h"

namespace varnok::test {
namespace {

using Drone = Perk_Drone::SimDrone;
using DroneController = Perk_Drone::SimDroneController;
using SuperController = Perk_DroneSuper::SimDroneSuperController;
using SuperData = Perk_DroneSuper::SimDroneSuperExtraData;

// One simulated step. Tests multiply it by step counts where a hit has to fall on an exact step,
// such as 31 steps for one shoot period.
constexpr float kStep = 1.0f / 60;

// Hits in the tests land on whole numbers (10 BonusDamage, whole factors), and a period of
// 0.51 s is 31 steps however the step times add up.
constexpr float kPeriod = 0.51f;

// Filters the battle's update list by dynamic type, so drones, rockets and controllers can be
// picked out of the same list. The pointers own nothing and must not be used after their object
// leaves the battle.
template <class T>
std::vector<T*> UpdatesOf(const SimBattle& battle) {
  std::vector<T*> found;
  for (ISimUpdate* object : battle.UpdateObjects)
    if (auto* typed = dynamic_cast<T*>(object)) found.push_back(typed);
  return found;
}

// Degrees of `point` around `center`, in the orbit's convention (0 on +z, 90 on +x), 0..360.
float OrbitDegrees(engine::Vector3 point, engine::Vector3 center) {
  // The arguments are x first and z second, the reverse of the usual order, which turns the zero
  // direction to +z. An offset of (2, 0, 0) gives atan2(2, 0), which is 90 degrees.
  const float degrees = std::atan2(point.x - center.x, point.z - center.z) * engine::Mathf::Rad2Deg;
  // The small tolerance keeps a point that rounding puts just below zero near 0 instead of sending
  // it to almost 360. So -0.003 stays as it is and still compares as close to 0, while -52 becomes
  // 308.
  return degrees < -0.01f ? degrees + 360 : degrees;
}

// --- Drones -------------------------------------------------------------------------------

class DroneTwinTest : public ::testing::Test, protected SimFixture {
 protected:
  using SimFixture::Run;  // not the test's own Run

  // With BonusDamage 10 a hit is 10 × 0.5 + 1 = 6. Radius 0 puts the orbit point on the hero, so
  // reach from the drone and distance from the hero coincide unless a test sets a radius.
  DroneTwinTest() {
    perk->count = 1;
    perk->damageMod = 0.5f;  // 6 a hit
    perk->damageConst = 1;
    perk->damageRad = 3;
    perk->shootTimer = kPeriod;
    perk->radius = 0;
    perk->droneFollowSpeed = 1000;  // at its orbit point in one step
  }
  // Tests keep the returned twin in a local while the battle steps, since the battle's update list
  // hands out raw pointers.
  std::shared_ptr<ISimPerkImpl> Apply(SimBattle& battle) { return ApplyTwin(battle, *perk); }

  // Owned by the fixture, so it outlives the battle and twin that are local to a test body. Tests
  // change its fields before Apply.
  std::shared_ptr<Perk_Drone> perk = std::make_shared<Perk_Drone>();
};

TEST_F(DroneTwinTest, DronesSpreadByAnIntegerDivisionOf360AndOrbitAtTheHerosHeight) {
  struct Case {
    int count;
    std::vector<float> degrees;
  };
  // The angle is 360 × i / count, truncated after the multiplication. With 7 drones the fourth
  // stands at 1080 / 7 = 154; dividing first would give 51 × 3 = 153 and fail here.
  for (const Case& c : {Case{3, {0, 120, 240}}, Case{7, {0, 51, 102, 154, 205, 257, 308}}}) {
    perk->count = c.count;
    perk->radius = 2;
    perk->height = 5;  // the live orbit's height; the simulated orbit has none
    auto battle = Battle();
    // Off the origin on all three axes, so an orbit measured from the world's origin, or one that
    // drops the hero's height, would fail the checks below.
    const engine::Vector3 hero(1, 0.5f, -2);
    battle->Hero().Pos = hero;
    auto twin = Apply(*battle);
    Run(*battle, 0.5f);
    const auto& drones = static_cast<DroneController&>(*twin).simDrones;
    ASSERT_EQ(drones.size(), c.degrees.size());
    for (size_t i = 0; i < drones.size(); ++i) {
      SCOPED_TRACE(testing::Message() << c.count << " drones, drone " << i);
      EXPECT_NEAR(OrbitDegrees(drones[i]->Pos, hero), c.degrees[i], 0.01f);
      EXPECT_NEAR(engine::Vector3::Distance(drones[i]->Pos, hero), 2, 1e-4f);
      EXPECT_FLOAT_EQ(drones[i]->Pos.y, hero.y);
    }
  }
}

TEST_F(DroneTwinTest, TheOrbitTurnsWithItsClockAndTheDronesFollowAtTheirSpeed) {
  perk->radius = 2;
  perk->radialSpeed = 90;
  perk->droneFollowSpeed = 2;
  auto battle = Battle();
  auto twin = Apply(*battle);
  const Drone& drone = *static_cast<DroneController&>(*twin).simDrones[0];
  battle->Step(kStep);
  // At speed 2 one step covers 2 / 60, about 0.033, of the way to an orbit point 2 away, which
  // shows that the drone did not appear on its orbit.
  EXPECT_NEAR(engine::Vector3::Distance(drone.Pos, battle->Hero().Pos), 2 * kStep, 1e-5f) << "starts at the hero";
  Run(*battle, 4);
  // The clock has counted the single step above as well as the four seconds of the run.
  EXPECT_NEAR(static_cast<DroneController&>(*twin).timer, 4 + kStep, 1e-3f);
  // Checks the orbit point and not the drone, which lags behind: the point moves at about 3.14 per
  // second and the drone at 2. The angle is 4.0167 × 90 = 361.5, which wraps to 1.5 degrees.
  EXPECT_NEAR(OrbitDegrees(drone.TargetPos, battle->Hero().Pos), std::fmod((4 + kStep) * 90, 360.0f), 0.05f);
}

TEST_F(DroneTwinTest, ADroneHitsItsTargetEveryShootTimerFromTheStepAfterItPickedIt) {
  auto battle = Battle();
  const SimEnemyRef enemy = Place(*battle, {1, 0, 0});
  auto twin = Apply(*battle);
  // The first step picks the target and the next 30 bring the clock to 0.5 s, still short of 0.51.
  // The step after that makes it about 0.517, and the hit lands.
  Run(*battle, 31 * kStep);
  EXPECT_EQ(HpOf(*battle, enemy), 1000) << "picked in the first step, 30 steps of clock since";
  battle->Step(kStep);
  EXPECT_EQ(HpOf(*battle, enemy), 994);
  // Two more periods of 31 steps, so two more hits of 6: 994 - 12 = 982.
  Run(*battle, 62 * kStep);
  EXPECT_EQ(HpOf(*battle, enemy), 982);
}

// Two measures are at work: reach is taken from the drone, and among those in reach the rank is
// taken from the hero. The third enemy would win on rank alone, but 3.2 is past the reach of 3.
TEST_F(DroneTwinTest, ADronePicksTheEnemyNearestToTheHeroNotToItself) {
  perk->radius = 2;  // the drone stands at (0, 0, 2)
  auto battle = Battle();
  const SimEnemyRef nearDrone = Place(*battle, {0, 0, 3.5f});  // 1.5 from the drone, 3.5 from the hero
  const SimEnemyRef nearHero = Place(*battle, {1.5f, 0, 0});   // 2.5 from the drone, 1.5 from the hero
  const SimEnemyRef beyond = Place(*battle, {0, 0, -1.2f});  // nearest to the hero, 3.2 from the drone
  auto twin = Apply(*battle);
  Run(*battle, 2);
  EXPECT_LT(HpOf(*battle, nearHero), 1000);
  EXPECT_EQ(HpOf(*battle, nearDrone), 1000);
  EXPECT_EQ(HpOf(*battle, beyond), 1000) << "out of the drone's reach (three-dimensional)";
}

TEST_F(DroneTwinTest, ATargetOutOfReachOrDeadIsLetGoAndAnotherPicked) {
  auto battle = Battle();
  const SimEnemyRef weak = Place(*battle, {1, 0, 0}, 6);  // dies at the first hit
  const SimEnemyRef second = Place(*battle, {2, 0, 0});
  // Out of reach while the hero is at the origin, then 1 away from it once the hero stands at x =
  // 10. The second enemy goes the other way, from 2 to 8.
  const SimEnemyRef far = Place(*battle, {11, 0, 0});
  auto twin = Apply(*battle);
  Run(*battle, 2);
  EXPECT_EQ(HpOf(*battle, weak), 0);
  const float secondHp = HpOf(*battle, second);
  EXPECT_LT(secondHp, 1000) << "taken after the first died";

  // The hero moves on; the drone follows it and the enemies it left behind are out of reach.
  battle->Hero().Pos = {10, 0, 0};
  Run(*battle, 2);
  // The sum reduces to the health lost since the hero moved. One hit of 6 is allowed because the
  // shoot clock may run out in the very step in which the drone leaves.
  EXPECT_LE(1000 - HpOf(*battle, second) - (1000 - secondHp), 6) << "at most the hit due as it left";
  EXPECT_LT(HpOf(*battle, far), 1000);
}

TEST_F(DroneTwinTest, RemovedDronesLeaveTheBattleAndTheNextLevelStartsAfreshAtTheHero) {
  perk->count = 2;
  perk->radius = 2;
  perk->radialSpeed = 45;
  auto battle = Battle();
  auto first = Apply(*battle);
  Run(*battle, 1);
  // Removal has to clear both sides: the battle's update list and the controller's own list, which
  // would otherwise keep pointers to drones that are gone.
  first->OnRemove(*battle);
  EXPECT_TRUE(battle->UpdateObjects.empty());
  EXPECT_TRUE(static_cast<DroneController&>(*first).simDrones.empty());

  auto next = std::make_shared<Perk_Drone>(*perk);
  // Links the new level to the one it follows. The first twin's clock had run for a second, yet
  // the new one must start at 0 and inherit no angle.
  next->followPerk = perk;
  next->count = 3;
  auto second = next->CreateSimImpl(nullptr);
  second->OnApply(*battle);
  const auto& controller = static_cast<DroneController&>(*second);
  EXPECT_EQ(controller.timer, 0);
  ASSERT_EQ(controller.simDrones.size(), 3u);
  // No step has run since OnApply, so this is the drones' starting place, before they move out to
  // the orbit.
  for (const Drone* drone : controller.simDrones) EXPECT_EQ(drone->Pos, battle->Hero().Pos);
  EXPECT_EQ(UpdatesOf<Drone>(*battle).size(), 3u);
}

// --- Super drone --------------------------------------------------------------------------

class SuperDroneTwinTest : public ::testing::Test, protected SimFixture {
 protected:
  using SimFixture::Run;  // not the test's own Run

  // The ring is 3 to 8 around the hero. Zero rockets in the shared extra data leaves the beam as
  // the sole source of damage in the tests that use it.
  SuperDroneTwinTest() {
    perk->damageMod = 1;  // 10 a beam hit
    perk->damageRad = 2;
    perk->shootTimer = kPeriod;
    perk->speed = 5;
    perk->minRadius = 0.3f;  // × Range 10
    perk->maxRadius = 0.8f;
    perk->height = 2;
    noRockets->rocketCount = 0;
  }
  std::shared_ptr<ISimPerkImpl> Apply(SimBattle& battle, std::shared_ptr<const ASimPerkExtraData> data) {
    return ApplyTwin(battle, *perk, std::move(data));
  }
  // A launcher whose rockets stay where they start and burst at 0.5 s: the blast is all
  // there is to see.
  std::shared_ptr<SuperData> StillRockets() {
    // Homing would begin after 10 s, far beyond the life of 0.5 s, and the cooldown of 100 leaves
    // a single volley in a short test. A blast deals 10 × 1 + 2 = 12.
    auto data = std::make_shared<SuperData>();
    data->speed = 0;
    data->autoTargetDelay = 10;
    data->lifeTime = 0.5f;
    data->explosionRadius = 1.5f;
    data->damageMod = 1;
    data->damageConst = 2;
    data->rocketCount = 1;
    data->cooldown = 100;
    return data;
  }

  std::shared_ptr<Perk_DroneSuper> perk = std::make_shared<Perk_DroneSuper>();
  std::shared_ptr<SuperData> noRockets = std::make_shared<SuperData>();
};

TEST_F(SuperDroneTwinTest, ItHuntsAnEnemyInTheCircleClosesInAndBeamsIt) {
  auto battle = Battle();
  const SimEnemyRef enemy = Place(*battle, {6, 0, 0});
  auto twin = Apply(*battle, noRockets);
  const auto& drone = static_cast<SuperController&>(*twin);
  EXPECT_EQ(drone.Pos, battle->Hero().Pos);
  Run(*battle, 3);
  EXPECT_LE(engine::Vector3::Distance(drone.Pos, {6, 0, 0}), perk->damageRad);
  // The final distance must lie between 0.75 and 2: near enough for the beam, but not on top of
  // the enemy.
  EXPECT_GT(engine::Vector3::Distance(drone.Pos, {6, 0, 0}), perk->damageRad * 0.75f * 0.5f) << "it stops closing in";
  const float hp = HpOf(*battle, enemy);
  EXPECT_LT(hp, 1000);
  EXPECT_EQ(static_cast<int>(1000 - hp) % 10, 0);
  // Exactly one period of steps holds exactly one hit, wherever in its period the previous run
  // stopped.
  Run(*battle, 31 * kStep);
  EXPECT_EQ(HpOf(*battle, enemy), hp - 10) << "one hit a period";
}

TEST_F(SuperDroneTwinTest, WithNothingToHuntItRoamsOnTheGroundPlaneWithinTheRing) {
  auto battle = Battle();
  const SimEnemyRef outside = Place(*battle, {30, 0, 0});  // beyond 0.8 × Range of the centre
  auto twin = Apply(*battle, noRockets);
  const auto& drone = static_cast<SuperController&>(*twin);
  std::vector<engine::Vector3> points;
  for (int i = 0; i < 60 * 30; ++i) {
    battle->Step(kStep);
    // Records a roaming point when it differs from the last one, so the size counts the choices of
    // target and not the steps.
    if (points.empty() || !(points.back() == drone.TargetPos)) points.push_back(drone.TargetPos);
    ASSERT_FLOAT_EQ(drone.Pos.y, 0) << "no flight height in the simulation";
  }
  EXPECT_GE(points.size(), 4u);
  // The draw is from the square around the unit disc, times a distance in the ring.
  const float outer = perk->maxRadius * 10 * std::sqrt(2.0f);
  // The bound is 8 × √2, about 11.31, reached toward a corner of the square. The hero stands at
  // the origin, so a point's length is its distance from the hero.
  for (const engine::Vector3& p : points) {
    EXPECT_EQ(p.y, 0);
    EXPECT_LE(p.magnitude(), outer + 1e-4f);
  }
  EXPECT_EQ(HpOf(*battle, outside), 1000);
}

TEST_F(SuperDroneTwinTest, AVolleyLeavesAtOnceInTheFirstStepAndThenEveryCooldown) {
  auto battle = Battle();
  auto data = StillRockets();
  // The count is fractional on purpose: a volley of 2.5 launches three rockets, so a part of a
  // rocket counts as a whole one.
  data->rocketCount = 2.5f;
  data->cooldown = 2;
  data->launchRadius = 0;
  auto twin = Apply(*battle, data);
  const auto& drone = static_cast<SuperController&>(*twin);
  battle->Step(kStep);
  EXPECT_EQ(drone.RocketsInFlight(), 3u);
  for (const auto* rocket : UpdatesOf<SuperController::SimRocket>(*battle)) {
    EXPECT_EQ(rocket->Pos, battle->Hero().Pos);
    EXPECT_EQ(rocket->Dir, (engine::Vector3{0, 1, 0}));
  }
  Run(*battle, 0.6f);
  EXPECT_EQ(drone.RocketsInFlight(), 0u) << "burst at the end of their life";
  // About 2.12 s in, the second volley has left at 2 s and its rockets, which live 0.5 s, are
  // still in the air.
  Run(*battle, 1.5f);
  EXPECT_EQ(drone.RocketsInFlight(), 3u);
}

TEST_F(SuperDroneTwinTest, ARocketBurstsAtTheEndOfItsLifeReachingTheLauncherRadiusInclusively) {
  auto battle = Battle();
  // The drone's beam reaches nobody: every hit below is a blast.
  perk->damageRad = 0;
  // Leaves no circle to hunt in, so the drone does not chase the enemies placed below.
  perk->maxRadius = 0;
  const SimEnemyRef atRadius = Place(*battle, {1.5f, 0, 0});
  const SimEnemyRef beyond = Place(*battle, {0, 0, -1.51f});
  auto twin = Apply(*battle, StillRockets());
  Run(*battle, 0.45f);
  EXPECT_EQ(HpOf(*battle, atRadius), 1000);
  battle->Hero().CurrentStats[StatType::BonusDamage] = 20;  // the blast reads it as it goes off
  Run(*battle, 0.1f);
  // Bonus damage 20 × 1 + 2 = 22. A value fixed at launch would have given 12.
  EXPECT_EQ(HpOf(*battle, atRadius), 1000 - 22);
  EXPECT_EQ(HpOf(*battle, beyond), 1000);
}

TEST_F(SuperDroneTwinTest, RocketsHomeOnTheEnemiesAndBlowUpAtThem) {
  perk->damageRad = 0;
  perk->maxRadius = 0;
  auto data = std::make_shared<SuperData>();
  data->autoTargetDelay = 0.2f;
  data->speed = 5;
  data->rotateSpeed = 8;
  data->lifeTime = 4;
  data->explosionDistance = 0.4f;
  data->explosionRadius = 1.5f;
  data->damageMod = 1;
  data->damageConst = 2;
  data->rocketCount = 3;
  data->cooldown = 100;
  auto battle = Battle();
  const SimEnemyRef a = Place(*battle, {3, 0, 4});
  // Half a unit from the other enemy. A rocket that goes off within 0.4 of one is at most 0.9 from
  // the other, inside the blast radius of 1.5, so both lose 3 × 12 whichever was the target.
  const SimEnemyRef b = Place(*battle, {3.5f, 0, 4});
  auto twin = Apply(*battle, data);
  // Shorter than the rockets' life of 4 s, so their absence afterwards means they blew up at the
  // enemies and did not just expire.
  Run(*battle, 3.5f);
  EXPECT_EQ(static_cast<SuperController&>(*twin).RocketsInFlight(), 0u);
  EXPECT_EQ(HpOf(*battle, a), 1000 - 3 * 12);
  EXPECT_EQ(HpOf(*battle, b), 1000 - 3 * 12);
}

TEST_F(SuperDroneTwinTest, WithoutExtraDataTheDroneStillBeamsButFiresNoRockets) {
  auto battle = Battle();
  const SimEnemyRef enemy = Place(*battle, {1, 0, 0});
  auto twin = Apply(*battle, nullptr);
  Run(*battle, 2);
  EXPECT_EQ(static_cast<SuperController&>(*twin).RocketsInFlight(), 0u);
  EXPECT_LT(HpOf(*battle, enemy), 1000);
  twin->OnRemove(*battle);
  EXPECT_TRUE(battle->UpdateObjects.empty());
}

TEST_F(SuperDroneTwinTest, TheSameSeedPlaysTheSameBattle) {
  perk->damageMod = 0.37f;  // fractional hits: the rounding draws too
  auto data = std::make_shared<SuperData>();
  data->autoTargetDelay = 0.3f;
  data->rotateSpeed = 4;
  data->lifeTime = 3;
  data->explosionDistance = 0.3f;
  data->cooldown = 1.5f;
  data->launchRadius = 2;
  auto play = [&](int seed) {
    // The seed must be set before Battle() builds the battle from the setup.
    setup.seed = seed;
    auto battle = Battle();
    std::vector<SimEnemyRef> enemies;
    for (int i = 0; i < 6; ++i) enemies.push_back(Place(*battle, {float(i) - 2.5f, 0, float(i % 3) + 1}, 60));
    auto twin = Apply(*battle, data);
    Run(*battle, 12);
    std::vector<float> hp;
    for (SimEnemyRef e : enemies) hp.push_back(HpOf(*battle, e));
    const auto& drone = static_cast<SuperController&>(*twin);
    // The generator's state is compared too, so a run that makes one draw more or fewer is caught
    // even when health and position happen to agree.
    return std::make_tuple(hp, battle->RandomGen().State(), drone.Pos.x, drone.Pos.z);
  };
  const auto once = play(11);
  EXPECT_EQ(once, play(11));
  EXPECT_NE(once, play(12));
}

// --- The launcher numbers from the templates ------------------------------------------------

class SuperDroneExtraDataTest : public ::testing::Test {
 protected:
  SuperDroneExtraDataTest() { RegisterGameTypes(); }
  // UseTemplates points the global template database at an object local to the test body. Putting
  // the earlier one back keeps later tests from following a pointer to a destroyed database.
  void TearDown() override { engine::SetTemplateDatabase(booted); }
  void UseTemplates(engine::AssetDatabase& database) {
    // The current database must be saved before it is replaced. A second call in one test would
    // save the test's own database and lose the earlier one.
    booted = engine::TemplateDatabase();
    engine::SetTemplateDatabase(&database);
  }
  static std::shared_ptr<engine::RawAsset> Template(const char* json) {
    auto tmpl = std::make_shared<engine::RawAsset>();
    tmpl->type = "Template";
    tmpl->json = engine::Json::parse(json);
    return tmpl;
  }
  // Set at construction as well, so TearDown restores the right database even for a test that does
  // not call UseTemplates.
  engine::AssetDatabase* booted = engine::TemplateDatabase();
};

TEST_F(SuperDroneExtraDataTest, TheDefaultSuperDroneTakesItsLauncherAndItsRocketFromItsTemplates) {
  engine::AssetDatabase assets;
  ASSERT_TRUE(assets.LoadDirectory(std::filesystem::path(VARNOK_ASSETS_DIR))) << assets.ErrorReport();
  UseTemplates(assets);
  const auto perk = assets.Get<Perk_DroneSuper>("perks/superdrone/super_drone");
  ASSERT_NE(perk, nullptr);
  const auto data = std::dynamic_pointer_cast<SuperData>(perk->GetSimExtraData());
  ASSERT_NE(data, nullptr);
  const std::vector<float> got = {data->autoTargetDelay, data->speed,        data->rotateSpeed,
                                  data->lifeTime,        data->damageMod,    data->damageConst,
                                  data->explosionRadius, data->explosionDistance, data->cooldown,
                                  data->rocketCount,     data->launchdelay,  data->launchHeight,
                                  data->launchRadius};
  // Compared by position, so the order must match the list above. These are the shipped assets'
  // numbers: retuning the default super drone or its rocket means changing them here too.
  const std::vector<float> want = {0.5f, 6, 8, 4, 0.6f, 2, 1.5f, 0.4f, 4, 3, 0.25f, 2, 0.5f};
  EXPECT_EQ(got, want);
}

TEST_F(SuperDroneExtraDataTest, WhatATemplateLeavesOutKeepsItsDefaultAndNothingToLaunchFiresNothing) {
  // An empty database, so the numbers below can come from nowhere but the inline templates and the
  // components' defaults.
  engine::AssetDatabase none;
  UseTemplates(none);
  Perk_DroneSuper perk;
  perk.droneTemplate = Template(R"({"name": "Drone", "components": [
      {"$type": "RocketHolder", "cooldown": 7,
       "rocketTemplate": {"$type": "Template", "components": [{"$type": "Rocket", "speed": 9}]}}]})");
  auto data = std::dynamic_pointer_cast<SuperData>(perk.GetSimExtraData());
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->cooldown, 7);
  EXPECT_EQ(data->speed, 9);
  EXPECT_EQ(data->rocketCount, 3) << "the holder's default";
  EXPECT_EQ(data->lifeTime, 5) << "the rocket's default";

  perk.droneTemplate = Template(R"({"name": "Drone", "components": [{"$type": "RocketHolder", "rocketCount": 4}]})");
  data = std::dynamic_pointer_cast<SuperData>(perk.GetSimExtraData());
  ASSERT_NE(data, nullptr);
  // The holder asks for 4 rockets, but the count is forced to 0 when there is no rocket to launch.
  EXPECT_EQ(data->rocketCount, 0) << "a holder without a rocket template";

  perk.droneTemplate = Template(R"({"name": "Drone", "components": []})");
  data = std::dynamic_pointer_cast<SuperData>(perk.GetSimExtraData());
  ASSERT_NE(data, nullptr);
  // The data is still an object and not null; a count of 0 is what tells the drone to fire
  // nothing.
  EXPECT_EQ(data->rocketCount, 0) << "no launcher at all";
}

}  // namespace
}  // namespace varnok::test
