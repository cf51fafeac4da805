// Turrets and the turret ultimate: the aim that turns from any start (the all-zero rotation
// included) and fires within fireAngle, the spot farthest from standing turrets, the live
// turret's laser with the "turret" source and its end, and the ultimate's ring that clears
// the ordinary turrets and follows the range.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/math/Quaternion.h"
#include "game/items/UpgradeManager.h"
#include "game/perks/turret/Perk_Turret.h"
#include "game/perks/turret/Perk_TurretImpl.h"
#include "game/perks/turret/Perk_TurretUltimate.h"
#include "game/perks/turret/Perk_TurretUltimateImpl.h"
#include "game/perks/turret/TurretRules.h"
#include "tests/game/perks/PerksCFixture.h"

namespace varnok::test {
namespace {

// A turret's gun stepped as the simulator steps it, from a given start rotation.
int ShotsIn(engine::Quaternion start, int steps) {
  TurretRules::GunTuning tuning;
  tuning.turnSpeed = 4;
  tuning.fireAngle = 5;
  tuning.shootTimer = 0.1f;
  TurretRules::Gun gun;
  // About 72° away from straight ahead, so a gun that starts at identity has to turn before it
  // comes within the 5° fire angle.
  const engine::Quaternion look = engine::Quaternion::LookRotation({3, 0, 1});
  engine::Quaternion rotation = start;
  int shots = 0;
  for (int i = 0; i < steps; ++i) {
    const float dt = 1.0f / 60;
    // The turn comes before the angle is measured, so each step judges the aim it has just
    // reached.
    rotation = TurretRules::Turn(rotation, look, dt * tuning.turnSpeed);
    if (gun.Step(dt, TurretRules::AimAngle(look, rotation), tuning)) ++shots;
  }
  return shots;
}

TEST(TurretRulesTest, AGunTurnsFromAnyStartIncludingTheAllZeroRotationAndFiresOnceAimed) {
  EXPECT_GT(ShotsIn(engine::Quaternion(0, 0, 0, 0), 180), 0);
  // Four zeros are no valid rotation. The rules treat them as identity, so both starts must give
  // the same number of shots.
  EXPECT_EQ(ShotsIn(engine::Quaternion(0, 0, 0, 0), 180), ShotsIn(engine::Quaternion::identity(), 180));
  EXPECT_FLOAT_EQ(TurretRules::AimAngle(engine::Quaternion(0, 0, 0, 0), engine::Quaternion::identity()), 0);
  EXPECT_NEAR(TurretRules::AimAngle(engine::Quaternion::identity(), engine::Quaternion::Euler(0, 90, 0)), 90, 1e-3f);
}

TEST(TurretRulesTest, ANewTurretTakesTheSpotFarthestFromTheStandingOnes) {
  // The same spot appears twice, so the choice also has to cope with a tie between equal
  // candidates.
  const std::vector<engine::Vector3> candidates = {{1, 0, 0}, {-3, 0, 0}, {0, 0, 5}, {-3, 0, 0}};
  auto drawFrom = [&] {
    // The counter is shared by all copies of the returned lambda, so passing it by value does not
    // restart the sequence. Each call of drawFrom begins again at the first candidate.
    auto next = std::make_shared<size_t>(0);
    return [&, next] { return candidates[(*next)++ % candidates.size()]; };
  };
  const std::vector<engine::Vector3> none;
  EXPECT_EQ(TurretRules::ChooseSpot(drawFrom(), none), candidates[0]) << "alone, the first candidate";
  const std::vector<engine::Vector3> standing = {{0, 0, 4}, {1, 0, 1}};
  // The nearest standing turret is 1 away from (1, 0, 0), about 4.1 from (-3, 0, 0) and 1 from (0,
  // 0, 5), so the second wins.
  EXPECT_EQ(TurretRules::ChooseSpot(drawFrom(), standing), engine::Vector3(-3, 0, 0));

  // A full circle shared by 6 gives 60° steps, and angle 0 points along z.
  EXPECT_FLOAT_EQ(TurretRules::RingAngle(1, 6), 60);
  const engine::Vector3 forward = TurretRules::RingPoint(0, 2);
  EXPECT_NEAR(forward.z, 2, 1e-5f);
  EXPECT_NEAR(forward.x, 0, 1e-5f);
}

// A printf format: the two %s take the name and the component type, so any other percent sign in
// it would have to be doubled. The beam sits under the head and turns with it, and the ring has
// radius 1 so that its scale equals the reach.
constexpr const char* kTurret = R"({"name": "%s", "components": [
    {"$type": "%s", "turnObj": {"$node": "Head"}, "rangeObj": {"$node": "Ring"}, "beam": {"$node": "Head/Beam"}},
    {"$type": "Look", "shape": "Rect", "size": [0.6, 0.6]}],
  "children": [
    {"name": "Head", "children": [{"name": "Beam", "components": [{"$type": "LineEffect", "width": 0.08}]}]},
    {"name": "Ring", "components": [{"$type": "RingEffect", "radius": 1}]}]})";

std::string TurretJson(const char* type) {
  // The text must fit with both names filled in, since snprintf cuts off what is too long and the
  // JSON would no longer parse.
  char text[1024];
  std::snprintf(text, sizeof text, kTurret, type, type);
  return text;
}

class TurretTest : public PerksCTest {
 protected:
  std::shared_ptr<Perk_Turret> MakeTurret() {
    auto perk = std::make_shared<Perk_Turret>();
    perk->title = "Turret";
    // Keeps a second volley out of the test, so the turrets seen are those of the first cast.
    perk->shootCooldown = 100;
    perk->startCD = 0;
    perk->count = 1;
    // Shares of the hero's range: with 8, the turrets stand between 2.4 and 4 from the centre.
    perk->minSpawnRadius = 0.3f;
    perk->maxSpawnRadius = 0.5f;
    perk->lifeTime = 3;
    perk->activateDelay = 0.2f;
    perk->scaleTime = 0.2f;
    perk->damageMod = 0.5f;
    perk->damageConst = 1;
    perk->shootTimer = 0.25f;
    perk->rangeMod = 0.4f;  // reach 3.2
    perk->turnSpeed = 6;
    perk->fireAngle = 10;
    perk->turretTemplate = Template(TurretJson("Perk_TurretImpl"));
    return perk;
  }
  std::shared_ptr<Perk_TurretUltimate> MakeUltimate() {
    auto perk = std::make_shared<Perk_TurretUltimate>();
    perk->title = "Turret ring";
    perk->ultimate = true;
    perk->count = 6;
    // Also a share of the range, which puts the ring at 4 and lets it move when the range changes.
    perk->spawnRadius = 0.5f;
    perk->activateDelay = 0.2f;
    perk->scaleTime = 0.2f;
    perk->damageMod = 0.5f;
    perk->damageConst = 1;
    perk->shootTimer = 0.25f;
    perk->rangeMod = 0.4f;
    perk->turnSpeed = 6;
    perk->fireAngle = 10;
    perk->turretTemplate = Template(TurretJson("Perk_TurretUltimateImpl"));
    return perk;
  }
  template <class T>
  static std::vector<T*> All() {
    return engine::Engine::Current()->scene().FindObjectsOfType<T>();
  }
};

TEST_F(TurretTest, ATurretGrowsInThenBurnsTheNearestEnemyInReachUntilItsLifeEnds) {
  StartCalmBattle();
  auto perk = MakeTurret();
  perk->Apply();
  Step();
  ASSERT_EQ(Perk_TurretImpl::All().size(), 1u);
  // Held by Ref, as the turret ends its life during the test and the last check asks whether it is
  // gone.
  const engine::Ref<Perk_TurretImpl> turret = Perk_TurretImpl::All()[0];
  const engine::Vector3 at = turret->transform()->position();
  EXPECT_GE(at.magnitude(), 0.3f * kRange - 1e-3f);
  EXPECT_LE(at.magnitude(), 0.5f * kRange + 1e-3f);
  EXPECT_LT(turret->transform()->localScale().x, 1) << "growing in";

  // The turret's spot is drawn at random, so the enemies are placed around it afterwards: at 2 and
  // 1.5, inside the reach of 3.2, and at 4, outside it.
  Unit* near = EnemyAt(at + engine::Vector3(0, 0, 2));
  Unit* nearer = EnemyAt(at + engine::Vector3(1.5f, 0, 0));
  Unit* outside = EnemyAt(at + engine::Vector3(-4, 0, 0));
  // Still short of the 0.4 s that growing (0.2) and the activation delay (0.2) take together.
  StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(Lost(nearer), 0) << "not armed yet";
  const uint64_t beams = Plays("LineEffect");
  StepSeconds(1.5f);
  EXPECT_EQ(turret->Target(), nearer);
  EXPECT_GT(Lost(nearer), 0);
  EXPECT_FLOAT_EQ(Lost(near), 0);
  EXPECT_FLOAT_EQ(Lost(outside), 0);
  // Equal sums mean that the laser hit nobody else and that nothing else hit this enemy.
  EXPECT_FLOAT_EQ(Damage(LaserTurret::kSource), Lost(nearer));
  EXPECT_GT(Plays("LineEffect"), beams) << "the laser showed";
  // Shots come every shootTimer once aimed: at most one per 0.25 s of the 1.5 s.
  EXPECT_LE(Lost(nearer), 6 * (0.5f * kBonusDamage + 1) + 1e-3f);

  // The target leaves the reach: the turret takes the next one in reach.
  nearer->transform()->SetPosition(at + engine::Vector3(6, 0, 0));
  // About 2.8 s have passed after this, so the turret is still within its life and has had time to
  // turn to the enemy at 2.
  StepSeconds(1.0f);
  EXPECT_EQ(turret->Target(), near);
  EXPECT_GT(Lost(near), 0);

  // That makes about 3.8 s in all, past the 3.4 s at which the turret ends.
  StepSeconds(1.0f);  // 3 s of life after 0.4 s of growing
  EXPECT_FALSE(turret);
  EXPECT_EQ(Errors(), "");
}

TEST_F(TurretTest, AVolleyWithoutALaunchDelayStillPlacesOneTurretAFrame) {
  StartCalmBattle();
  auto turrets = MakeTurret();
  turrets->count = 3;
  // Without a delay a loop could place all three in the first frame; the counts below show that
  // each still waits for its own.
  turrets->launchDelay = 0;
  turrets->Apply();
  std::vector<size_t> standing;
  for (int frame = 0; frame < 4; ++frame) {
    Step();
    standing.push_back(All<Perk_TurretImpl>().size());
  }
  EXPECT_EQ(standing, (std::vector<size_t>{1, 2, 3, 3}));
}

TEST_F(TurretTest, TheUltimateClearsTheTurretsAndSetsAFiringRingThatFollowsTheRange) {
  StartCalmBattle();
  auto turrets = MakeTurret();
  turrets->count = 2;
  turrets->launchDelay = 0;
  turrets->Apply();
  // Enough for both turrets to stand, one a frame, so the ultimate has something to clear.
  StepSeconds(0.1f);
  ASSERT_EQ(Perk_TurretImpl::All().size(), 2u);

  auto ultimate = MakeUltimate();
  ultimate->Apply();
  Step(2);
  EXPECT_TRUE(Perk_TurretImpl::All().empty()) << "the ordinary turrets go one frame after";
  std::vector<Perk_TurretUltimateImpl*> ring = All<Perk_TurretUltimateImpl>();
  ASSERT_EQ(ring.size(), 6u);
  for (size_t i = 0; i < ring.size(); ++i) {
    const float angle = ring[i]->Angle();
    // This relies on the search returning the ring in the order it was built, the first at angle
    // 0.
    EXPECT_FLOAT_EQ(angle, 60.0f * static_cast<float>(i));
    const engine::Vector3 at = ring[i]->transform()->position();
    // The angle runs from the z axis towards x, hence sine for x and cosine for z. At 60° and
    // radius 4 that gives about (3.46, 2).
    const float a = angle * 3.14159265f / 180;
    EXPECT_NEAR(at.x, std::sin(a) * 0.5f * kRange, 1e-3f);
    EXPECT_NEAR(at.z, std::cos(a) * 0.5f * kRange, 1e-3f);
  }

  // An enemy beside the first turret (on the forward axis) is burnt.
  Unit* enemy = EnemyAt({1, 0, 0.5f * kRange + 1});
  // The enemy stands about 1.4 from the first turret, well within 3.2, and two seconds leave time
  // to shoot after the 0.4 s of growing.
  StepSeconds(2);
  EXPECT_GT(Lost(enemy), 0);
  EXPECT_GT(Damage(LaserTurret::kSource), 0);

  // Writing the stat by itself tells nobody, so the test raises the upgrade event that the ring
  // listens to. The radius then goes from 4 to 6 and the reach from 3.2 to 4.8.
  HeroUnit().CurrentStats[StatType::Range] = 12;
  UpgradeManager::Instance().OnSessionUpgrade.Invoke();
  EXPECT_NEAR(ring[0]->transform()->position().z, 0.5f * 12, 1e-3f);
  EXPECT_NEAR(ring[0]->rangeObj->transform()->localScale().x, 0.4f * 12, 1e-3f);
  EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace varnok::test
