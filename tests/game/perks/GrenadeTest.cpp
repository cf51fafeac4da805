// The grenade: the aim rule of a volley, the arc flight to where the enemy stood, the burst
// that hurts and debuffs everyone in its radius, and the throw with nothing to aim at.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/random/Random.h"
#include "game/battle/units/UnitBuffSlow.h"
#include "game/perks/grenade/GrenadeRules.h"
#include "game/perks/grenade/Perk_Grenade.h"
#include "game/perks/grenade/Perk_Grenade_Bullet.h"
#include "tests/game/perks/PerksCFixture.h"

namespace varnok::test {
namespace {

TEST(GrenadeRulesTest, AVolleyAimsAtEveryEnemyOnceBeforeAimingAtOneAgain) {
  // Two enemies, three grenades: the first two go to different enemies, the third to either.
  const float distances[] = {3, 5};
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    engine::RandomGenerator random(seed);
    bool aimed[2] = {false, false};
    auto distanceOf = [&](int i) { return distances[i]; };
    auto isAimed = [&](int i) { return aimed[i]; };
    const int first = GrenadeRules::PickAim(2, distanceOf, isAimed, random);
    aimed[first] = true;
    const int second = GrenadeRules::PickAim(2, distanceOf, isAimed, random);
    aimed[second] = true;
    const int third = GrenadeRules::PickAim(2, distanceOf, isAimed, random);
    EXPECT_NE(first, second) << "seed " << seed;
    EXPECT_TRUE(third == 0 || third == 1);
  }
}

TEST(GrenadeRulesTest, OnlyTheThreeNearestAreAimedAtAndTheCountRoundsUp) {
  const float distances[] = {9, 1, 7, 2, 3};
  int hits[5] = {};
  engine::RandomGenerator random(7);
  for (int i = 0; i < 300; ++i)
    ++hits[GrenadeRules::PickAim(5, [&](int k) { return distances[k]; }, [](int) { return false; }, random)];
  EXPECT_EQ(hits[0], 0);
  EXPECT_EQ(hits[2], 0);
  EXPECT_GT(hits[1], 0);
  EXPECT_GT(hits[3], 0);
  EXPECT_GT(hits[4], 0);
  EXPECT_EQ(GrenadeRules::PickAim(0, [](int) { return 0.0f; }, [](int) { return false; }, random), -1);

  EXPECT_EQ(GrenadeRules::ThrowCount(2.5f), 3);
  EXPECT_EQ(GrenadeRules::ThrowCount(2), 2);
  EXPECT_EQ(GrenadeRules::ThrowCount(0), 0);
  EXPECT_EQ(GrenadeRules::ThrowCount(-1), 0);
  EXPECT_FLOAT_EQ(GrenadeRules::FlightTime(4, 0), 0);
}

class GrenadeTest : public PerksCTest {
 protected:
  std::shared_ptr<Perk_Grenade> MakePerk() {
    auto perk = std::make_shared<Perk_Grenade>();
    perk->title = "Grenade";
    perk->statName = "grenade";
    perk->shootCooldown = 100;  // one volley in a test
    perk->startCD = 0;
    perk->count = 1;
    perk->damageMod = 1;
    perk->damageConst = 5;
    perk->expRadius = 1.5f;
    perk->bulletSpeed = 10;
    perk->bulletHeight = 2;
    perk->bulletTemplate = Template(R"({"name": "Grenade", "components": [
        {"$type": "Perk_Grenade_Bullet"}, {"$type": "Look", "shape": "Circle", "size": [0.3, 0.3]}]})");
    perk->bulletHitFX = Template(R"({"name": "Burst",
        "components": [{"$type": "RingEffect", "radius": 1, "lifetime": 0.3, "destroyOnEnd": true}],
        "children": [{"name": "Sized", "tag": "NeedScale"}]})");
    return perk;
  }
  static std::vector<Perk_Grenade_Bullet*> Bullets() {
    return engine::Engine::Current()->scene().FindObjectsOfType<Perk_Grenade_Bullet>();
  }
};

TEST_F(GrenadeTest, AGrenadeArcsToWhereItsEnemyStoodAndHurtsEveryoneInItsRadius) {
  StartCalmBattle();
  Unit* target = EnemyAt({4, 0, 0});
  auto perk = MakePerk();
  perk->Apply();
  Step();
  ASSERT_EQ(Bullets().size(), 1u);

  // The target walks off; others come near the point it was aimed at, and one stays far.
  target->transform()->SetPosition({8, 0, 0});
  Unit* near = EnemyAt({4.6f, 0, 0.5f});
  Unit* far = EnemyAt({0, 0, -6});
  Bc().InvalidateQueries();

  StepSeconds(0.2f);  // half of the 0.4 s flight: at the top of the arc
  ASSERT_EQ(Bullets().size(), 1u);
  EXPECT_GT(Bullets()[0]->transform()->position().y, 1.5f);
  EXPECT_FLOAT_EQ(Lost(near), 0);

  const uint64_t bursts = Plays("RingEffect");
  StepSeconds(0.3f);
  EXPECT_TRUE(Bullets().empty());
  EXPECT_FLOAT_EQ(Lost(near), kBonusDamage * 1 + 5);
  EXPECT_FLOAT_EQ(Lost(target), 0) << "it left the burst";
  EXPECT_FLOAT_EQ(Lost(far), 0);
  EXPECT_FLOAT_EQ(Damage("grenade"), kBonusDamage + 5);
  EXPECT_GT(Plays("RingEffect"), bursts);
  EXPECT_EQ(Errors(), "");
}

TEST_F(GrenadeTest, ADebuffOnlyGrenadeHurtsNobodyButDebuffsEveryoneInReach) {
  StartCalmBattle();
  Unit* target = EnemyAt({3, 0, 0});
  auto perk = MakePerk();
  perk->damageMod = 0;
  perk->damageConst = 0;
  auto slow = std::make_shared<UnitBuffData_Slow>();
  slow->time = 5;
  perk->debuff = slow;
  perk->Apply();
  StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(Lost(target), 0);
  EXPECT_EQ(target->buffs().size(), 1u);
  EXPECT_FLOAT_EQ(Damage("grenade"), 0);
}

TEST_F(GrenadeTest, WithNothingToAimAtAGrenadeOfSpeedZeroLandsAtOnceNearTheCentre) {
  StartCalmBattle();
  auto perk = MakePerk();
  perk->count = 12;
  perk->launchDelay = 0;
  perk->bulletSpeed = 0;  // no flight at all: each lands in the frame it is thrown
  perk->Apply();
  const uint64_t before = Plays("RingEffect");
  Step(12);  // one grenade a frame: a wait of 0 still lasts one
  EXPECT_TRUE(Bullets().empty());
  Step();  // the bursts show from their first frame
  EXPECT_EQ(Plays("RingEffect") - before, 12u);
  for (const auto& record : engine::EffectRecorder::Get()->records()) {
    if (record.type == "RingEffect" && record.path.find("Burst") != std::string::npos) {
      EXPECT_LE(record.position.magnitude(), GrenadeRules::kMaxBlindDistance + 1e-4f);
    }
  }
  EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace varnok::test
