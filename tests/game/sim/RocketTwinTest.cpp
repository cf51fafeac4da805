// The rockets perk's twin in a quiet simulated battle: its volleys, where they leave from,
// the homing flight and its blast, removal, the flight numbers it reads from the rocket
// template, and runs repeated from one seed.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/templates/Template.h"
#include "game/GameModule.h"
#include "game/perks/rockets/Perk_Rockets.h"
#include "tests/support/SimFixture.h"

namespace varnok::test {
namespace {

using Controller = Perk_Rockets::SimRocketController;
using Rocket = Perk_Rockets::SimRocket;
using Flight = Perk_Rockets::SimRocketExtraData;

// One battle step. Tests that care about a single step call Step(kStep); the others give Run a
// time in seconds.
constexpr float kStep = 1.0f / 60;

// Picks the rockets out of the battle's mixed update list by their dynamic type. The pointers own
// nothing, so fetch them again after steps in which a rocket may have ended.
std::vector<Rocket*> RocketsOf(const SimBattle& battle) {
  std::vector<Rocket*> found;
  for (ISimUpdate* object : battle.UpdateObjects)
    if (auto* rocket = dynamic_cast<Rocket*>(object)) found.push_back(rocket);
  return found;
}

// Both fields count: a freed enemy slot is given out again, so a newcomer can share a dead enemy's
// index and differ only in generation.
bool Same(SimEnemyRef a, SimEnemyRef b) { return a.index == b.index && a.generation == b.generation; }

class RocketTwinTest : public ::testing::Test, protected SimFixture {
 protected:
  using SimFixture::Run;  // not the test's own Run

  RocketTwinTest() {
    // A blast deals the hero's BonusDamage × damageMod + damageConst: 10 × 1 + 2 = 12.
    perk->damageMod = 1;  // 12 a blast
    perk->damageConst = 2;
    perk->explosionRadius = 1.5f;
    perk->explosionDistance = 0.4f;
    perk->startCD = 1;
    perk->cooldown = 5;
    perk->rocketCount = 3;
    flight->autoTargetDelay = 0.2f;
    flight->speed = 5;
    flight->rotateSpeed = 8;
    flight->lifeTime = 4;
  }
  // The perk goes in by reference and stays owned by the fixture, which outlives the battles the
  // tests create. The flight numbers may be null.
  std::shared_ptr<ISimPerkImpl> Apply(SimBattle& battle, std::shared_ptr<const ASimPerkExtraData> data) {
    return ApplyTwin(battle, *perk, std::move(data));
  }
  // Rockets that stay where they start and burst at 0.5 s: the blast is all there is to see.
  std::shared_ptr<Flight> StillFlight() {
    auto still = std::make_shared<Flight>();
    still->speed = 0;
    // Longer than the rocket's life, so it never takes a target and only its age can set it off.
    still->autoTargetDelay = 10;
    still->lifeTime = 0.5f;
    return still;
  }
  // The cast is unchecked: pass only a twin made by a rockets perk. The count can still be read
  // after OnRemove.
  static size_t InFlight(const std::shared_ptr<ISimPerkImpl>& twin) {
    return static_cast<const Controller&>(*twin).RocketsInFlight();
  }

  std::shared_ptr<Perk_Rockets> perk = std::make_shared<Perk_Rockets>();
  std::shared_ptr<Flight> flight = std::make_shared<Flight>();
};

TEST_F(RocketTwinTest, AfterStartCDAWholeVolleyLeavesInOneStepThenOneEveryCooldown) {
  struct Case {
    float rocketCount;
    size_t rockets;
  };
  flight->lifeTime = 20;  // still aloft when counted
  // A fractional count rounds up, so 2.5 launches 3, and a count of 0 launches none.
  for (const Case c : {Case{2.5f, 3}, Case{1, 1}, Case{0, 0}}) {
    SCOPED_TRACE(testing::Message() << "rocketCount " << c.rocketCount);
    perk->rocketCount = c.rocketCount;
    auto battle = Battle();
    auto twin = Apply(*battle, flight);
    // The checks fall at 0.95, 1.05, 5.85 and 6.05 s, on either side of the volleys due at startCD
    // = 1 s and startCD + cooldown = 6 s.
    Run(*battle, 0.95f);
    EXPECT_EQ(InFlight(twin), 0u);
    Run(*battle, 0.1f);
    EXPECT_EQ(InFlight(twin), c.rockets);
    Run(*battle, 4.8f);
    EXPECT_EQ(InFlight(twin), c.rockets);
    Run(*battle, 0.2f);
    EXPECT_EQ(InFlight(twin), 2 * c.rockets);
  }
}

TEST_F(RocketTwinTest, RocketsLeaveFromTheHeroUpwardsScatteredByLaunchRadius) {
  perk->startCD = 0;
  perk->rocketCount = 20;
  perk->launchHeight = 2;
  perk->launchRadius = 0.5f;
  auto battle = Battle();
  battle->Hero().Pos = {2, 0, 3};
  auto twin = Apply(*battle, flight);
  battle->Step(kStep);
  const std::vector<Rocket*> rockets = RocketsOf(*battle);
  ASSERT_EQ(rockets.size(), 20u);
  bool scattered = false;
  for (const Rocket* rocket : rockets) {
    // Holds only because a rocket does not move in the step that launches it; at speed 5 one step
    // of flight would already carry it 0.08 away.
    EXPECT_EQ(rocket->Pos, battle->Hero().Pos);
    EXPECT_NEAR(rocket->Dir.magnitude(), 1, 1e-5f);
    const float across = std::hypot(rocket->Dir.x, rocket->Dir.z);
    // The scatter is drawn in the square around the unit disc: at most √2 × launchRadius.
    EXPECT_LE(across / rocket->Dir.y, std::sqrt(2.0f) * 0.5f / 2 + 1e-5f);
    scattered = scattered || across > 1e-3f;
  }
  EXPECT_TRUE(scattered);
}

TEST_F(RocketTwinTest, RocketsHomeOnTheEnemiesAndBlowUpAtThem) {
  perk->startCD = 0;
  auto battle = Battle();
  const SimEnemyRef a = Place(*battle, {3, 0, 4});
  const SimEnemyRef b = Place(*battle, {3.5f, 0, 4});
  auto twin = Apply(*battle, flight);
  // Stops short of the 4 s lifeTime, so an empty sky means the rockets burst at their targets and
  // not from age.
  Run(*battle, 3.9f);
  EXPECT_EQ(InFlight(twin), 0u) << "all at their targets before their life ran out";
  // Whichever each rocket chose, its blast reaches both.
  EXPECT_EQ(HpOf(*battle, a), 1000 - 3 * 12);
  // The enemies stand 0.5 apart and a rocket goes off within explosionDistance 0.4 of its target,
  // so the other enemy is at most 0.9 from the blast, inside the radius of 1.5.
  EXPECT_EQ(HpOf(*battle, b), 1000 - 3 * 12);
}

TEST_F(RocketTwinTest, ARocketBurstsAtTheEndOfItsLifeReachingThePerksRadiusInclusively) {
  perk->startCD = 0;
  perk->rocketCount = 1;
  auto battle = Battle();
  // The rocket stays at its launch point, so these two sit at 1.5, exactly the blast radius, and
  // at 1.51, just past it.
  const SimEnemyRef atRadius = Place(*battle, {0, 1.5f, 0});
  const SimEnemyRef beyond = Place(*battle, {-1.51f, 0, 0});
  auto twin = Apply(*battle, StillFlight());
  Run(*battle, 0.45f);
  EXPECT_EQ(HpOf(*battle, atRadius), 1000);
  battle->Hero().CurrentStats[StatType::BonusDamage] = 20;  // the blast reads it as it goes off
  Run(*battle, 0.1f);
  EXPECT_EQ(InFlight(twin), 0u);
  // The raised bonus gives 20 × 1 + 2 = 22; a damage fixed at launch would have been 12.
  EXPECT_EQ(HpOf(*battle, atRadius), 1000 - 22);
  EXPECT_EQ(HpOf(*battle, beyond), 1000);
}

TEST_F(RocketTwinTest, ARocketWithNoEnemyFliesStraightAndOneWhoseTargetDiedChoosesAgainNextStep) {
  perk->startCD = 0;
  perk->rocketCount = 1;
  flight->rotateSpeed = 0.01f;  // barely turns: it stays far from anything it homes on
  auto battle = Battle();
  auto twin = Apply(*battle, flight);
  battle->Step(kStep);
  ASSERT_EQ(RocketsOf(*battle).size(), 1u);
  // This reference is good only while the rocket flies, so the final check asks the battle for its
  // list again.
  Rocket& rocket = *RocketsOf(*battle)[0];
  const engine::Vector3 launched = rocket.Dir;
  Run(*battle, 0.5f);
  EXPECT_TRUE(rocket.target.Empty());
  // Exact equality: without a target the direction is left untouched, although the 0.2 s
  // autoTargetDelay has long passed.
  EXPECT_EQ(rocket.Dir, launched);

  const SimEnemyRef first = Place(*battle, {20, 0, 0});
  battle->Step(kStep);
  EXPECT_TRUE(Same(rocket.target, first));
  battle->ProcessDamageEnemy(first, 5000);
  // Placed before the step that drops the dead target, so a candidate is already there and the
  // empty target shows that dropping and choosing take separate steps.
  const SimEnemyRef second = Place(*battle, {-20, 0, 0});
  battle->Step(kStep);
  EXPECT_TRUE(rocket.target.Empty()) << "dropped, nothing more in that step";
  battle->Step(kStep);
  EXPECT_TRUE(Same(rocket.target, second)) << "the slot may be the first one's, a new generation";

  // Brings the flight to about 4.05 s, past its lifeTime of 4 but before the next volley at 5 s,
  // which would put a new rocket in the list.
  Run(*battle, 3.5f);
  EXPECT_TRUE(RocketsOf(*battle).empty()) << "gone at the end of its life";
}

TEST_F(RocketTwinTest, RemovedItLaunchesNoMoreButRocketsInFlightStillBurst) {
  perk->startCD = 0;
  perk->cooldown = 1;
  perk->rocketCount = 2;
  auto battle = Battle();
  const SimEnemyRef enemy = Place(*battle, {0, 0, 1});
  auto twin = Apply(*battle, StillFlight());
  battle->Step(kStep);
  twin->OnRemove(*battle);
  EXPECT_EQ(RocketsOf(*battle).size(), 2u);
  // With a cooldown of 1 s a twin still at work would launch again in this time. The loss of
  // exactly two blasts below rules that out.
  Run(*battle, 3);
  EXPECT_EQ(InFlight(twin), 0u);
  // Both the twin and its spent rockets must have left the list.
  EXPECT_TRUE(battle->UpdateObjects.empty());
  EXPECT_EQ(HpOf(*battle, enemy), 1000 - 2 * 12);
}

TEST_F(RocketTwinTest, WithoutFlightNumbersTheTwinFiresNothing) {
  perk->startCD = 0;
  auto battle = Battle();
  auto twin = Apply(*battle, nullptr);
  // Long enough for the volleys that would be due at 0 and 5 s.
  Run(*battle, 6);
  EXPECT_EQ(InFlight(twin), 0u);
  twin->OnRemove(*battle);
  EXPECT_TRUE(battle->UpdateObjects.empty());
}

TEST_F(RocketTwinTest, TheSameSeedPlaysTheSameBattle) {
  perk->startCD = 0.5f;
  perk->cooldown = 1;
  // 10 × 0.37 + 2 = 5.7 is not whole, so each blast also depends on a random rounding.
  perk->damageMod = 0.37f;  // fractional blasts: the rounding draws too
  perk->explosionRadius = 1;
  flight->rotateSpeed = 3;
  // Every call builds a fresh battle, while the perk and flight are shared and must not change
  // between calls.
  auto play = [&](int seed) {
    setup.seed = seed;
    auto battle = Battle();
    std::vector<SimEnemyRef> enemies;
    for (int i = 0; i < 8; ++i) enemies.push_back(Place(*battle, {float(i) * 1.5f - 5, 0, float(i % 3) * 2 + 2}, 30));
    auto twin = Apply(*battle, flight);
    Run(*battle, 10);
    std::vector<float> hp;
    for (SimEnemyRef e : enemies) hp.push_back(HpOf(*battle, e));
    // The generator's state is compared as well, so runs that drew differently but ended with
    // equal health still count as different.
    return std::make_tuple(hp, battle->RandomGen().State());
  };
  const auto once = play(5);
  EXPECT_EQ(once, play(5));
  EXPECT_NE(once, play(6));
}

// --- The flight numbers from the rocket template --------------------------------------------

TEST(RocketTwinExtraData, TheDefaultRocketsTakeTheirFlightFromTheirRocketTemplate) {
  RegisterGameTypes();
  engine::AssetDatabase assets;
  ASSERT_TRUE(assets.LoadDirectory(std::filesystem::path(VARNOK_ASSETS_DIR))) << assets.ErrorReport();
  // The third level fires a big rocket: its flight is read the same way.
  for (const char* path : {"perks/rockets/rockets_1", "perks/rockets/rockets_3"}) {
    SCOPED_TRACE(path);
    const auto perk = assets.Get<Perk_Rockets>(path);
    ASSERT_NE(perk, nullptr);
    const auto data = std::dynamic_pointer_cast<Flight>(perk->GetSimExtraData());
    ASSERT_NE(data, nullptr);
    const Perk_Rockets::FlightData live = perk->TemplateFlight();
    // Compared exactly, since both sides should hold the same values read from one template, with
    // no arithmetic between.
    EXPECT_EQ(std::make_tuple(data->autoTargetDelay, data->speed, data->rotateSpeed, data->lifeTime),
              std::make_tuple(live.autoTargetDelay, live.speed, live.rotateSpeed, live.lifeTime));
  }
  const auto first = std::dynamic_pointer_cast<Flight>(assets.Get<Perk_Rockets>("perks/rockets/rockets_1")->GetSimExtraData());
  ASSERT_NE(first, nullptr);
  // Fixed numbers catch what the comparison above cannot: both sides falling back to the same
  // defaults. Retuning this rocket's template means changing them here too.
  EXPECT_EQ(std::make_tuple(first->autoTargetDelay, first->speed, first->rotateSpeed, first->lifeTime),
            std::make_tuple(0.5f, 7.0f, 8.0f, 4.0f));
}

TEST(RocketTwinExtraData, ATemplateWithoutARocketGivesNoFlight) {
  RegisterGameTypes();
  Perk_Rockets perk;
  EXPECT_EQ(perk.GetSimExtraData(), nullptr) << "no template";
  auto tmpl = std::make_shared<engine::RawAsset>();
  tmpl->type = "Template";
  // A template that exists and has a component, but not a rocket. The result is null, as with no
  // template, and a twin given null launches nothing.
  tmpl->json = engine::Json::parse(R"({"name": "Dud", "components": [{"$type": "RocketHolder"}]})");
  perk.rocketTemplate = tmpl;
  EXPECT_EQ(perk.GetSimExtraData(), nullptr);
}

}  // namespace
}  // namespace varnok::test
