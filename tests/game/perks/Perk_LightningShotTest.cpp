// Lightning shot in a live battle: who the strikes hit, under which source, and the bolts.
#include "game/perks/lightning/Perk_LightningShot.h"

#include <gtest/gtest.h>

#include "tests/game/perks/ContractTest.h"

namespace varnok::test {
namespace {

class LightningTest : public PerkBattleTest {
 protected:
  // Four strikes of 10 within 3.5 units, one burst only. The screen shows about 3 units
  // left and right of the hero and 4.5 up and down.
  std::shared_ptr<Perk_LightningShot> MakePerk(float nearbyChance) {
    auto perk = std::make_shared<Perk_LightningShot>();
    perk->statName = "lightning";
    perk->damageConst = 10;
    perk->shotsCount = 4;
    perk->startCooldown = 0.1f;
    perk->cooldown = 100;
    perk->duration = 2;
    perk->rangeMod = 3.5f / kHeroRange;
    perk->nearbyChance = nearbyChance;
    perk->minRandomShotDelay = 0.1f;
    perk->maxRandomShotDelay = 0.2f;
    perk->lightningTime = 0.3f;
    perk->startYOffset = 8;
    perk->boltTemplate = Template("perks/lightning/bolt");
    perk->shockFX = Template("perks/lightning/shock");
    return perk;
  }
};

TEST_F(LightningTest, TheNearestEnemyInRangeTakesEveryStrikeUnderThePerksSource) {
  StartBattle();
  Unit* near = PlaceEnemy({1.5f, 0, 0});
  Unit* far = PlaceEnemy({0, 0, 3});
  Unit* outside = PlaceEnemy({2, 0, -3.5f});  // on screen, 4 away
  const uint64_t boltsBefore = Played("LineEffect");
  const auto perk = MakePerk(1);
  perk->Apply();
  StepSeconds(2.5f);

  EXPECT_FLOAT_EQ(Lost(near), 40);
  EXPECT_FLOAT_EQ(Lost(far), 0);
  EXPECT_FLOAT_EQ(Lost(outside), 0);
  EXPECT_FLOAT_EQ(Damage("lightning"), 40);
  EXPECT_EQ(Played("LineEffect") - boltsBefore, 4u);
  EXPECT_EQ(LiveEffects("LineEffect"), 0);  // every bolt went after its time
}

TEST_F(LightningTest, WithNoNearbyPreferenceStrikesSpreadOverTheEnemiesInRange) {
  StartBattle();
  Unit* a = PlaceEnemy({1.5f, 0, 0});
  Unit* b = PlaceEnemy({-2.5f, 0, 0});
  auto perk = MakePerk(0);
  perk->shotsCount = 40;
  perk->minRandomShotDelay = perk->maxRandomShotDelay = 0.05f;
  perk->Apply();
  StepSeconds(2.5f);
  EXPECT_GT(Lost(a), 0);
  EXPECT_GT(Lost(b), 0);
  EXPECT_FLOAT_EQ(Lost(a) + Lost(b), Damage("lightning"));
}

TEST_F(LightningTest, StrikesWithNoTargetAreLostAndTheBurstStillEnds) {
  StartBattle();
  Unit* outside = PlaceEnemy({0, 0, -4.5f});
  auto perk = MakePerk(1);
  perk->cooldown = 0.5f;
  perk->Apply();
  StepSeconds(2.5f);  // the burst (0.1 s to 2.1 s) found nobody
  EXPECT_FLOAT_EQ(Lost(outside), 0);
  outside->transform()->SetPosition(HeroPos() + engine::Vector3(2, 0, 0));
  StepSeconds(0.2f);  // the next burst starts at 2.6 s and strikes at once
  EXPECT_FLOAT_EQ(Lost(outside), 10);
}

TEST_F(LightningTest, ABoltStruckJustBeforeAPauseStillGoesAfterItsTime) {
  StartBattle();
  Unit* target = PlaceEnemy({1, 0, 0});
  const auto perk = MakePerk(1);
  perk->Apply();
  StepSeconds(0.15f);
  ASSERT_FLOAT_EQ(Lost(target), 10);
  ASSERT_EQ(LiveEffects("LineEffect"), 1);

  // A popup holds the battle at time scale 0: the bolt stays its time on the real clock.
  driver->SetTimeScale(0);
  Step(12);
  EXPECT_EQ(LiveEffects("LineEffect"), 1);
  Step(12);
  EXPECT_EQ(LiveEffects("LineEffect"), 0);
  EXPECT_FLOAT_EQ(Lost(target), 10);  // nothing else moved meanwhile
  driver->SetTimeScale(1);
}

TEST(LightningTargetTest, ThePickFollowsTheNearbyChance) {
  Perk_LightningShot perk;
  engine::RandomGenerator random(3);
  perk.nearbyChance = 1;
  for (int i = 0; i < 50; ++i) EXPECT_EQ(perk.PickTarget(5, random), 0);
  EXPECT_EQ(perk.PickTarget(0, random), -1);
  perk.nearbyChance = 0;
  int seen[5] = {};
  for (int i = 0; i < 500; ++i) ++seen[perk.PickTarget(5, random)];
  for (int count : seen) EXPECT_GT(count, 50);
}

}  // namespace
}  // namespace varnok::test
