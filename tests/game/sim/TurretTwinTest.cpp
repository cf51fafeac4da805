// The simulated turrets: the launch clock and the lifetime of ordinary turrets, where a
// launch stands, the shared aim and shot clock, the ring's places as the hero's Range
// changes, the pool that reuses expired turrets, and the same seed giving the same battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "game/perks/turret/Perk_Turret.h"
#include "game/perks/turret/Perk_TurretUltimate.h"
#include "game/perks/turret/TurretRules.h"
#include "game/sim/SimBattle.h"
#include "tests/support/SimFixture.h"

namespace varnok {
namespace {

using test::SimFixture;
using Controller = Perk_Turret::SimTurretContoller;
using RingController = Perk_TurretUltimate::SimTurretUltContoller;

constexpr float kStep = 1.0f / 60;

// Every shot is worth 10 × 1 + 2 = 12 (the fixture's hero has BonusDamage 10, Range 10).
std::shared_ptr<Perk_Turret> TurretPerk() {
  auto perk = std::make_shared<Perk_Turret>();
  perk->startCD = 1;
  perk->shootCooldown = 3;
  perk->count = 2;
  perk->lifeTime = 2;
  perk->damageMod = 1;
  perk->damageConst = 2;
  perk->shootTimer = 0.6f;
  perk->rangeMod = 10;   // a reach of 100: every enemy of the quiet battle
  perk->turnSpeed = 60;  // on target within one step
  return perk;
}

// One ring turret stands at (0, 0, 10) with a reach of 5.
std::shared_ptr<Perk_TurretUltimate> RingPerk(int count = 1) {
  auto perk = std::make_shared<Perk_TurretUltimate>();
  perk->count = count;
  perk->spawnRadius = 1;
  perk->damageMod = 1;
  perk->damageConst = 2;
  perk->shootTimer = 0.5f;
  perk->rangeMod = 0.5f;
  perk->turnSpeed = 60;
  return perk;
}

class TurretTwinTest : public ::testing::Test {
 protected:
  template <class Twin, class Perk>
  Twin& Apply(const Perk& perk) {
    auto twin = test::SimFixture::ApplyTwin(*battle, perk);
    twins.push_back(twin);
    return dynamic_cast<Twin&>(*twin);
  }
  bool Listed(const ISimUpdate* object) const {
    return std::ranges::find(battle->UpdateObjects, object) != battle->UpdateObjects.end();
  }
  void StepTo(int step) {
    for (; steps < step; ++steps) battle->Step(kStep);
  }
  float Hp(SimEnemyRef enemy) const { return SimFixture::HpOf(*battle, enemy); }

  SimFixture fixture;
  std::unique_ptr<SimBattle> battle = fixture.Battle();
  int steps = 0;
  // Declared after the battle, so they go first: their turrets leave it as they do.
  std::vector<std::shared_ptr<ISimPerkImpl>> twins;
};

TEST_F(TurretTwinTest, LaunchesComeOnTheClockWholeAndExpiredTurretsAreReused) {
  auto perk = TurretPerk();
  perk->lifeTime = 2.5f;
  Controller& controller = Apply<Controller>(*perk);

  // Launches at 1 s and 4 s; each turret acts for 2.5 s from its placement.
  struct Moment {
    int step;
    size_t standing;
  };
  std::set<const Perk_Turret::SimTurret*> firstLaunch;
  for (const Moment moment : {Moment{57, 0}, {63, 2}, {207, 2}, {213, 0}, {237, 0}, {243, 2}, {387, 2}, {393, 0}}) {
    StepTo(moment.step);
    ASSERT_EQ(controller.All.size(), moment.standing) << "at step " << moment.step;
    for (const Perk_Turret::SimTurret* turret : controller.All) {
      EXPECT_TRUE(Listed(turret));
      const float distance = engine::Vector3::Distance(turret->Pos, battle->Hero().Pos);
      EXPECT_GE(distance, 5 - 1e-4f);
      EXPECT_LE(distance, 10 + 1e-4f);
      EXPECT_FLOAT_EQ(turret->Pos.y, 0);
    }
    if (moment.step == 63) firstLaunch.insert(controller.All.begin(), controller.All.end());
    if (moment.step == 243) {
      const std::set<const Perk_Turret::SimTurret*> secondLaunch(controller.All.begin(), controller.All.end());
      EXPECT_EQ(secondLaunch, firstLaunch) << "the expired turrets are handed out again";
    }
  }
  EXPECT_EQ(battle->UpdateObjects.size(), 1u) << "only the controller is left";
}

TEST_F(TurretTwinTest, ALaunchSpacesItsTurretsFromThisControllersOwnOnly) {
  auto perk = TurretPerk();
  perk->startCD = 0;  // the first launch comes in the first step
  RandomFast draws = battle->RandomGen();
  const auto candidates = [&draws] {
    std::array<engine::Vector3, TurretRules::kSpotCandidates> spots;
    for (engine::Vector3& spot : spots) {
      const engine::Vector2 inCircle = draws.GetInsideCircle(1);
      spot = TurretRules::SpotCandidate(inCircle, draws.Range(0.5f, 1.0f), 10);
    }
    return spots;
  };

  Controller& controller = Apply<Controller>(*perk);
  StepTo(1);
  ASSERT_EQ(controller.All.size(), 2u);
  const auto first = candidates();
  const auto second = candidates();
  EXPECT_EQ(controller.All[0]->Pos, first[0]) << "alone, the first candidate";
  float farthest = 0;
  for (const engine::Vector3& spot : second) farthest = std::max(farthest, engine::Vector3::Distance(spot, first[0]));
  EXPECT_FLOAT_EQ(engine::Vector3::Distance(controller.All[1]->Pos, controller.All[0]->Pos), farthest);

  // Another turret perk's turrets do not count: its first turret is again its first candidate.
  draws = battle->RandomGen();
  Controller& other = Apply<Controller>(*perk);
  StepTo(2);
  ASSERT_EQ(other.All.size(), 2u);
  EXPECT_EQ(other.All[0]->Pos, candidates()[0]);
}

TEST_F(TurretTwinTest, ATurretBurnsItsTargetUntilItsLifetimeEnds) {
  auto perk = TurretPerk();
  perk->count = 1;
  const SimEnemyRef enemy = SimFixture::Place(*battle, {1, 0, 0});
  Apply<Controller>(*perk);

  // Placed at 1 s, it fires at about 1.6, 2.2 and 2.8 s and is gone at 3 s.
  StepTo(90);
  EXPECT_FLOAT_EQ(Hp(enemy), 1000);
  StepTo(200);
  EXPECT_FLOAT_EQ(Hp(enemy), 1000 - 3 * 12);
  StepTo(235);
  EXPECT_FLOAT_EQ(Hp(enemy), 1000 - 3 * 12) << "no turret until the next launch";
}

TEST_F(TurretTwinTest, ARemovedPerkLaunchesNoMoreButItsTurretsServeTheirTime) {
  auto perk = TurretPerk();
  Controller& controller = Apply<Controller>(*perk);
  StepTo(63);
  ASSERT_EQ(controller.All.size(), 2u);
  controller.OnRemove(*battle);
  EXPECT_FALSE(Listed(&controller));
  StepTo(177);
  EXPECT_EQ(controller.All.size(), 2u);
  StepTo(300);
  EXPECT_TRUE(controller.All.empty());
  EXPECT_TRUE(battle->UpdateObjects.empty());
}

TEST_F(TurretTwinTest, ARingTurretBurnsTheNearestEnemyWithinItsReach) {
  const SimEnemyRef nearest = SimFixture::Place(*battle, {0, 0, 13});
  const SimEnemyRef farther = SimFixture::Place(*battle, {0, 0, 14});
  const SimEnemyRef outside = SimFixture::Place(*battle, {0, 0, 16});
  const auto perk = RingPerk();  // the asset outlives its twins, as in a battle
  Apply<RingController>(*perk);

  StepTo(126);  // 2.1 s: shots at about 0.5, 1, 1.5 and 2 s
  EXPECT_FLOAT_EQ(Hp(nearest), 1000 - 4 * 12);
  EXPECT_FLOAT_EQ(Hp(farther), 1000);
  EXPECT_FLOAT_EQ(Hp(outside), 1000);
}

TEST_F(TurretTwinTest, LosingTheTargetStartsTheShotClockAgain) {
  auto perk = RingPerk();
  perk->shootTimer = 1;
  const SimEnemyRef first = SimFixture::Place(*battle, {0, 0, 12});
  const SimEnemyRef second = SimFixture::Place(*battle, {0, 0, 13});
  Apply<RingController>(*perk);

  StepTo(90);
  EXPECT_FLOAT_EQ(Hp(first), 1000 - 12);
  battle->ProcessDamageEnemy(first, 1e6f);  // killed half-way to the next shot
  ASSERT_FALSE(battle->IsAlive(first));
  StepTo(138);
  EXPECT_FLOAT_EQ(Hp(second), 1000) << "the half-run clock was not carried over";
  StepTo(162);
  EXPECT_FLOAT_EQ(Hp(second), 1000 - 12);
}

TEST_F(TurretTwinTest, AFreshTurretTurnsFromItsZeroAimBeforeItFires) {
  auto perk = RingPerk();
  perk->turnSpeed = 1;  // a sixtieth of the way each step
  perk->shootTimer = 0.1f;
  // 90 degrees off the forward axis the turret starts from: within 5 degrees after ~2.9 s.
  const SimEnemyRef enemy = SimFixture::Place(*battle, {3, 0, 10});
  auto& ring = Apply<RingController>(*perk);
  EXPECT_TRUE(ring.Ring()[0]->turnObj.IsZero());

  StepTo(162);
  EXPECT_FLOAT_EQ(Hp(enemy), 1000);
  StepTo(198);
  EXPECT_LT(Hp(enemy), 1000);
}

TEST_F(TurretTwinTest, TheRingFollowsTheHerosRangeAndLeavesNothingBehind) {
  auto perk = RingPerk(6);
  auto& controller = Apply<RingController>(*perk);
  const auto& ring = controller.Ring();
  ASSERT_EQ(ring.size(), 6u);
  EXPECT_EQ(battle->UpdateObjects.size(), 6u) << "the ring, not its controller";

  const auto expectRingAt = [&](float distance) {
    for (size_t i = 0; i < ring.size(); ++i) {
      const float angle = 60.0f * float(i);
      EXPECT_FLOAT_EQ(ring[i]->angle, angle);
      const float radians = angle * 3.14159265f / 180;
      EXPECT_NEAR(ring[i]->Pos.x, std::sin(radians) * distance, 1e-4f) << "turret " << i;
      EXPECT_NEAR(ring[i]->Pos.z, std::cos(radians) * distance, 1e-4f) << "turret " << i;
      EXPECT_TRUE(Listed(ring[i].get()));
    }
  };
  expectRingAt(10);
  EXPECT_NEAR(ring[0]->Pos.z, 10, 1e-5f) << "the first on the forward axis";

  battle->perkStats.push_back({StatType::Range, 10});
  battle->CalculateHeroStats();
  expectRingAt(20);

  // Dropping the twin takes its turrets and their handlers out of the battle.
  twins.clear();
  EXPECT_TRUE(battle->OnHeroStatsUpdated.Empty());
  EXPECT_TRUE(battle->UpdateObjects.empty());
  battle->CalculateHeroStats();
  StepTo(30);
}

// How many objects of type T the battle steps.
template <class T>
long Listed(const SimBattle& battle) {
  return std::ranges::count_if(battle.UpdateObjects, [](ISimUpdate* o) { return dynamic_cast<T*>(o) != nullptr; });
}

// Taken the way a battle takes perks: the next level replaces the launches of the first,
// whose turrets serve their time, and the battle goes with turrets and the ring standing.
TEST(TurretTwinInBattle, AHigherLevelTakesOverTheLaunchesAndTheBattleEndsCleanly) {
  SimFixture fixture;
  auto first = TurretPerk();
  first->title = "turret 1";
  auto second = TurretPerk();
  second->title = "turret 2";
  second->followPerk = first;
  second->count = 1;
  second->startCD = 10;
  auto ring = RingPerk(3);
  ring->title = "ring";
  fixture.setup.perks = {first, second, ring};
  fixture.setup.prefferPerks = {first};
  auto battle = fixture.Battle();
  using Turret = Perk_Turret::SimTurret;
  using Ring = Perk_TurretUltimate::SimTurretUltimate;

  battle->AddPerk();  // the first level, the only line preferred
  SimFixture::Run(*battle, 1.1f);
  ASSERT_EQ(Listed<Turret>(*battle), 2);
  battle->AddPerk();  // the second level, preferred as the same line
  ASSERT_EQ(battle->CurrentPerks().back(), second);
  EXPECT_EQ(Listed<Controller>(*battle), 1) << "the first level's controller has left";
  battle->AddPerk();
  ASSERT_EQ(battle->CurrentPerks().back(), ring);
  EXPECT_EQ(Listed<Ring>(*battle), 3);

  SimFixture::Run(*battle, 3);  // 4.1 s: the first launch is over, no second one came
  EXPECT_EQ(Listed<Turret>(*battle), 0);
  SimFixture::Run(*battle, 7.4f);  // 11.5 s: the second level's first launch
  EXPECT_EQ(Listed<Turret>(*battle), 1);
  battle.reset();  // with turrets, the ring and their handlers still in it
}

// A busy battle with both twins, enemies dying and crits rolling.
struct Outcome {
  std::vector<float> hp;
  uint64_t randomState = 0;
  bool operator==(const Outcome&) const = default;
};

Outcome Play(int seed) {
  SimFixture fixture;
  fixture.setup.seed = seed;
  fixture.setup.heroStats.push_back({StatType::CriticalDamageChance, 30});
  fixture.setup.heroStats.push_back({StatType::CriticalDamageMultiplier, 2});
  auto battle = fixture.Battle();
  std::vector<SimEnemyRef> enemies;
  for (int i = 0; i < 12; ++i) {
    const float a = float(i) * 0.5f;
    enemies.push_back(SimFixture::Place(*battle, {std::sin(a) * 8, 0, std::cos(a) * 8}, 40 + 7.3f * float(i)));
  }
  auto turrets = TurretPerk();
  turrets->count = 3;
  turrets->rangeMod = 0.4f;
  turrets->turnSpeed = 4;
  turrets->damageConst = 2.5f;
  auto ring = RingPerk(6);
  ring->rangeMod = 0.4f;
  ring->turnSpeed = 3;
  ring->spawnRadius = 0.8f;
  auto turretTwin = turrets->CreateSimImpl(turrets->GetSimExtraData());
  auto ringTwin = ring->CreateSimImpl(ring->GetSimExtraData());
  turretTwin->OnApply(*battle);
  ringTwin->OnApply(*battle);
  SimFixture::Run(*battle, 6);

  Outcome outcome;
  for (const SimEnemyRef enemy : enemies) outcome.hp.push_back(SimFixture::HpOf(*battle, enemy));
  outcome.randomState = battle->RandomGen().State();
  return outcome;
}

TEST(TurretTwinSeed, TheSameSeedPlaysTheSameBattle) {
  const Outcome first = Play(11);
  EXPECT_EQ(Play(11), first);
  EXPECT_NE(Play(12), first);
  EXPECT_TRUE(std::ranges::any_of(first.hp, [](float hp) { return hp <= 0; })) << "the turrets did kill";
  EXPECT_TRUE(std::ranges::any_of(first.hp, [](float hp) { return hp > 0; })) << "and not everything";
}

}  // namespace
}  // namespace varnok
