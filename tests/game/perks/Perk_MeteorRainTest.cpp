// Meteor rain: where meteors land, what an impact hits, and a battle that ends under them.
#include "game/perks/meteor/Perk_MeteorRain.h"

#include <gtest/gtest.h>

#include "engine/fx/RingEffect.h"
#include "tests/game/perks/ContractTest.h"

namespace varnok::test {
namespace {

TEST(MeteorSpawnTest, MeteorsLandOnTheRingAroundTheCentreAtItsHeight) {
  Perk_MeteorRain perk;
  perk.minSpawnRange = 0.25f;
  perk.maxSpawnRange = 0.5f;
  engine::RandomGenerator random(17);
  const engine::Vector3 centre{3, 1, -2};
  for (int i = 0; i < 500; ++i) {
    const engine::Vector3 p = perk.GetSpawnPosition(centre, 8, random);
    EXPECT_FLOAT_EQ(p.y, centre.y);
    const float distance = engine::Vector3::Distance(p, centre);
    EXPECT_GE(distance, 2 - 1e-4f);
    EXPECT_LE(distance, 4 + 1e-4f);
  }
  // A direction too short to normalise lands on the centre.
  EXPECT_EQ(Perk_MeteorRain::SpawnPoint(centre, {0, 1e-6f}, 0.5f, 8), centre);
}

class MeteorTest : public PerkBattleTest {
 protected:
  // One meteor of 10 at a fixed 2 units from the hero, 1.2 wide, hitting 0.5 s after it falls.
  std::shared_ptr<Perk_MeteorRain> MakePerk() {
    auto perk = std::make_shared<Perk_MeteorRain>();
    perk->statName = "meteor";
    perk->damageConst = 10;
    perk->damageDelay = 0.5f;
    perk->damageRadius = 1.2f;
    perk->startCooldown = 0.1f;
    perk->cooldown = 100;
    perk->duration = 1;
    perk->shotsCount = 1;
    perk->minSpawnRange = perk->maxSpawnRange = 2 / kHeroRange;
    perk->meteorTemplate = Template("perks/meteor/meteor");
    perk->circleTemplate = Template("perks/meteor/circle");
    perk->destroyDelay = 0.3f;
    return perk;
  }
  // The marker of the meteor that fell (the level shows a range ring of its own).
  engine::RingEffect* Circle() {
    for (engine::Effect* e : engine::EffectRecorder::Get()->LiveEffects())
      if (auto* ring = dynamic_cast<engine::RingEffect*>(e); ring && ring->name().starts_with("MeteorCircle"))
        return ring;
    return nullptr;
  }
};

TEST_F(MeteorTest, TheImpactHitsExactlyTheEnemiesWithinItsRadius) {
  StartBattle();
  std::vector<Unit*> grid;
  for (float x = -2.5f; x <= 2.5f; x += 0.5f)
    for (float z = -3; z <= 3; z += 0.5f) grid.push_back(PlaceEnemy({x, 0, z}));
  const auto perk = MakePerk();
  perk->Apply();
  StepSeconds(0.2f);
  engine::RingEffect* circle = Circle();
  ASSERT_NE(circle, nullptr);
  const engine::Vector3 impact = circle->transform()->position();
  EXPECT_NEAR(engine::Vector3::Distance(impact, HeroPos()), 2, 1e-3f);
  EXPECT_FLOAT_EQ(circle->worldRadius(), 1.2f);  // the marker shows the area
  EXPECT_EQ(Damage("meteor"), 0);                // nothing before the impact

  StepSeconds(0.5f);
  int hit = 0;
  for (Unit* enemy : grid) {
    const bool inside = engine::Vector3::Distance(enemy->position(), impact) <= 1.2f;
    EXPECT_FLOAT_EQ(Lost(enemy), inside ? 10 : 0) << enemy->position().x << ", " << enemy->position().z;
    hit += inside ? 1 : 0;
  }
  EXPECT_GT(hit, 3);
  EXPECT_FLOAT_EQ(Damage("meteor"), 10.0f * static_cast<float>(hit));
  StepSeconds(0.4f);
  EXPECT_EQ(Circle(), nullptr);  // meteor and marker went after destroyDelay
}

TEST_F(MeteorTest, EnemiesCountWhereTheyStandAtTheImpact) {
  StartBattle();
  const auto perk = MakePerk();
  perk->Apply();
  StepSeconds(0.2f);
  ASSERT_NE(Circle(), nullptr);
  const engine::Vector3 impact = Circle()->transform()->position();
  Unit* walksIn = PlaceEnemy({0, 0, 0});
  Unit* walksOut = PlaceEnemy(impact - HeroPos());
  StepSeconds(0.1f);
  walksIn->transform()->SetPosition(impact);
  walksOut->transform()->SetPosition(HeroPos());
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(Lost(walksIn), 10);
  EXPECT_FLOAT_EQ(Lost(walksOut), 0);
}

TEST_F(MeteorTest, AForfeitUnderAFallingMeteorTouchesNothingDestroyed) {
  StartBattle();
  PlaceEnemy({0, 0, 0});
  const auto perk = MakePerk();
  perk->Apply();
  StepSeconds(0.2f);
  ASSERT_NE(Circle(), nullptr);
  Gm().HeroForceDeath();
  Step(90);
  EXPECT_EQ(Circle(), nullptr);  // gone with the level
  EXPECT_EQ(UnexpectedErrors(), "");
}

}  // namespace
}  // namespace varnok::test
