// The rockets perk: volleys of homing rockets that hit with the "rocket" source, a
// fractional count that fires one more, and the big rocket that flies to the most crowded
// of its spots and clears its marker after the blast.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/random/Random.h"
#include "game/perks/rockets/Perk_Rockets.h"
#include "game/perks/rockets/RocketBig.h"
#include "game/perks/rockets/RocketSpot.h"
#include "game/perks/superdrone/Rocket.h"
#include "tests/game/perks/PerksCFixture.h"

namespace varnok::test {
namespace {

// A bare JSON object, pasted into the templates below as the value of "explosionFX". Its
// RingEffect is what the tests count as a blast.
constexpr const char* kBlast = R"({"name": "Blast", "components": [
    {"$type": "RingEffect", "radius": 1, "lifetime": 0.3, "destroyOnEnd": true}]})";

class RocketsTest : public PerksCTest {
 protected:
  std::shared_ptr<Perk_Rockets> MakePerk() {
    auto perk = std::make_shared<Perk_Rockets>();
    perk->title = "Rockets";
    // Longer than any of these tests, so a perk fires a single volley, and at once because startCD
    // is 0.
    perk->cooldown = 100;
    perk->startCD = 0;
    perk->rocketCount = 2.5f;
    perk->launchdelay = 0.2f;
    perk->launchHeight = 2;
    perk->launchRadius = 0.5f;
    // With the fixture's bonus damage of 10, a hit is 0.5 × 10 + 1 = 6.
    perk->damageMod = 0.5f;
    perk->damageConst = 1;
    perk->explosionRadius = 1.2f;
    perk->explosionDistance = 0.5f;
    perk->rocketTemplate = Template(std::string(R"({"name": "Rocket", "components": [
        {"$type": "Rocket", "speed": 8, "rotateSpeed": 12, "autoTargetDelay": 0.2, "selfDestructDelay": 4,
         "explosionFX": )") + kBlast + R"(}, {"$type": "Look", "shape": "Triangle", "size": [0.2, 0.4]}]})");
    return perk;
  }
  // These raw pointers are good only until the next step may destroy a rocket; a test that steps
  // on keeps a Ref instead.
  static std::vector<Rocket*> Rockets() { return engine::Engine::Current()->scene().FindObjectsOfType<Rocket>(); }
};

TEST_F(RocketsTest, AVolleyOfTwoAndAHalfFiresThreeRocketsThatHomeAndHitWithTheRocketSource) {
  StartCalmBattle();
  Unit* enemy = EnemyAt({2, 0, 5});
  auto perk = MakePerk();
  perk->Apply();
  // With 0.2 s between launches the third rocket leaves at about 0.4 s, while the first still
  // needs over half a second to cover the 5.4 to the enemy at speed 8. So all three are in the air
  // now.
  StepSeconds(0.5f);
  EXPECT_EQ(Rockets().size(), 3u);
  StepSeconds(3);
  EXPECT_TRUE(Rockets().empty());
  const float hit = 0.5f * kBonusDamage + 1;
  EXPECT_FLOAT_EQ(Lost(enemy), 3 * hit);
  EXPECT_FLOAT_EQ(Damage(Rocket::kSource), 3 * hit);
  // At least three, because the recorder counts every RingEffect of the battle, whoever played it.
  EXPECT_GE(Plays("RingEffect"), 3u);
  EXPECT_EQ(Errors(), "");
}

TEST_F(RocketsTest, WithNoEnemyARocketFliesOnAndBlowsUpOnceAtItsSelfDestruct) {
  StartCalmBattle();
  auto perk = MakePerk();
  perk->rocketCount = 1;
  perk->Apply();
  Step();
  ASSERT_EQ(Rockets().size(), 1u);
  // A Ref turns false once its rocket is destroyed, which the checks below depend on.
  const engine::Ref<Rocket> rocket = Rockets()[0];
  // Together with the step above this stops just short of the 4 s self-destruct, and the next 0.3
  // s carries it past.
  StepSeconds(3.9f);
  ASSERT_TRUE(rocket);
  EXPECT_EQ(rocket->Target(), nullptr);
  const uint64_t blasts = Plays("RingEffect");
  StepSeconds(0.3f);
  EXPECT_FALSE(rocket);
  Step();
  EXPECT_EQ(Plays("RingEffect") - blasts, 1u);
}

TEST_F(RocketsTest, ABigRocketFliesToTheMostCrowdedSpotAndItsMarkerGoesAfterTheBlast) {
  StartCalmBattle();
  // The three stand within 1.3 of each other, so one blast of radius 1.6 can catch them all, and
  // each is 3 to 5 from the centre, where the spots are drawn.
  std::vector<Unit*> crowd = {EnemyAt({4, 0, 0}), EnemyAt({4.5f, 0, 0.5f}), EnemyAt({3.6f, 0, -0.4f})};
  Unit* loner = EnemyAt({-3, 0, -3});
  Step();

  engine::GameObject* object = engine::Instantiate(*Template(std::string(R"({"name": "BigRocket", "components": [
      {"$type": "RocketBig", "speed": 10, "rotateSpeed": 20, "autoTargetDelay": 0.1, "selfDestructDelay": 4,
       "explosionFX": )") + kBlast + R"(, "areaRangeTemplate": {"name": "Marker", "components": [
         {"$type": "RingEffect", "radius": 1, "loop": true}]}}]})"), Gm().UnitHolder());
  ASSERT_NE(object, nullptr);
  auto* rocket = object->GetComponent<RocketBig>();
  ASSERT_NE(rocket, nullptr);
  rocket->Damage = 7;
  rocket->ExplosionRadiusAbs = 0.2f;  // × Range 8: 1.6
  rocket->ExplosionDistance = 0.5f;
  rocket->MinRadius = 3;
  rocket->MaxRadius = 5;

  // The spot the rule picks from the same draws.
  engine::RandomGenerator replay;
  // Copying the state draws nothing from the shared generator, so Fire will get the same numbers
  // as this replay. Nothing may draw a random number between here and Fire.
  replay.SetState(engine::Random::state());
  const float radius = 0.2f * kRange;
  auto countNear = [&](engine::Vector3 spot) {
    int near = 0;
    for (Unit* u : {crowd[0], crowd[1], crowd[2], loner})
      if (engine::Vector3::Distance(spot, u->position()) < radius) ++near;
    return near;
  };
  const engine::Vector3 expected = RocketSpot::Best(
      [&] {
        // The disc point is drawn in a statement of its own, because the order in which arguments
        // are evaluated is not fixed, and swapped draws would give another spot.
        const engine::Vector2 inCircle = replay.insideUnitCircle();
        return RocketSpot::Candidate(inCircle, replay.Range(3.0f, 5.0f));
      },
      countNear);

  ASSERT_GT(countNear(expected), 0) << "this seed's spots reach the crowd";
  rocket->Fire(object->transform()->position() + engine::Vector3(0, 2, 0));
  EXPECT_EQ(rocket->Spot(), expected);
  const engine::Ref<engine::GameObject> marker = rocket->Marker();
  ASSERT_TRUE(marker);
  // The marker's ring has radius 1, so its scale is the blast radius itself, 0.2 × 8 = 1.6.
  EXPECT_FLOAT_EQ(marker->transform()->localScale().x, radius);

  const engine::Ref<RocketBig> flying = rocket;
  for (int i = 0; i < 240 && flying; ++i) Step();
  ASSERT_FALSE(flying) << "it reached its spot";
  EXPECT_TRUE(marker) << "the marker stays a moment";
  int hit = 0;
  for (Unit* u : crowd) hit += Lost(u) > 0;
  // countNear includes the loner but hit does not. They still agree, as the loner is about 7 from
  // the nearest of the crowd and no spot of radius 1.6 reaches both.
  EXPECT_EQ(hit, countNear(expected));
  StepSeconds(0.3f);
  EXPECT_FALSE(marker);
  EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace varnok::test
