// Mines: the armed wait that sets a mine off once, whichever way it comes; no trigger
// before the mine is armed; the blast with the "mine" source.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "game/perks/mines/MineRules.h"
#include "game/perks/mines/Perk_Mine.h"
#include "game/perks/mines/Perk_MineImpl.h"
#include "tests/game/perks/PerksCFixture.h"

namespace varnok::test {
namespace {

TEST(MineWatchTest, AnArmedMineGoesOffOnceAtTheFirstOfItsLifeAndAnEnemy) {
  struct Case {
    const char* name;
    float lifeTime;
    int enemyFromStep;  // the enemy is in reach from this step on; -1 never
    int expectedStep;   // the step the mine goes off in
  };
  const Case cases[] = {
      {"life runs out", 0.75f, -1, 3},
      {"an enemy steps in", 10, 2, 2},
      {"both in one step", 0.5f, 2, 2},
      {"already in reach at arming", 10, 0, 0},
      {"no life at all", 0, -1, 0},
  };
  for (const Case& c : cases) {
    MineRules::MineWatch watch;
    watch.Arm(c.lifeTime);
    int wentOff = 0;
    int at = -1;
    for (int step = 0; step < 20; ++step) {
      const float dt = step == 0 ? 0 : 0.25f;
      const bool enemy = c.enemyFromStep >= 0 && step >= c.enemyFromStep;
      if (watch.Step(dt, enemy)) {
        ++wentOff;
        at = step;
      }
    }
    EXPECT_EQ(wentOff, 1) << c.name;
    EXPECT_EQ(at, c.expectedStep) << c.name;
  }
}

class MineTest : public PerksCTest {
 protected:
  std::shared_ptr<Perk_Mine> MakePerk() {
    auto perk = std::make_shared<Perk_Mine>();
    perk->title = "Mine";
    perk->shootCooldown = 100;
    perk->startCD = 0;
    perk->count = 1;
    perk->minRadius = 2;
    perk->maxRadius = 4;
    perk->scaleTime = 0.25f;
    perk->activateDelay = 0.5f;
    perk->lifeTime = 30;
    perk->expRadius = 1;
    perk->expDelay = 0.2f;
    perk->damageMod = 1;
    perk->damageConst = 3;
    perk->mineTemplate = Template(R"({"name": "Mine",
        "components": [{"$type": "Perk_MineImpl", "activeObj": {"$node": "Armed"}, "inactiveObj": {"$node": "Unarmed"},
                        "scaleObj": {"$node": "Marker"},
                        "explosionFX": {"name": "Blast", "components": [
                            {"$type": "RingEffect", "radius": 1, "lifetime": 0.3, "destroyOnEnd": true}]}}],
        "children": [{"name": "Armed", "components": [{"$type": "Look"}]}, {"name": "Unarmed"},
                     {"name": "Marker", "components": [{"$type": "RingEffect", "radius": 0.5}]}]})");
    return perk;
  }
  static std::vector<Perk_MineImpl*> Mines() {
    return engine::Engine::Current()->scene().FindObjectsOfType<Perk_MineImpl>();
  }
  static constexpr float kHit = kBonusDamage * 1 + 3;
};

TEST_F(MineTest, AMineLiesOnItsRingAndIgnoresEnemiesUntilItIsArmed) {
  StartCalmBattle();
  auto perk = MakePerk();
  perk->Apply();
  Step();
  ASSERT_EQ(Mines().size(), 1u);
  const engine::Ref<Perk_MineImpl> mine = Mines()[0];
  const engine::Vector3 at = mine->transform()->position();
  EXPECT_GE(at.magnitude(), 2 - 1e-3f);
  EXPECT_LE(at.magnitude(), 4 + 1e-3f);

  // In reach from the start: nothing while it grows in (0.25 s) and arms (0.5 s).
  Unit* enemy = EnemyAt(at + engine::Vector3(0.3f, 0, 0));
  StepSeconds(0.6f);
  EXPECT_FALSE(mine->Active());
  EXPECT_FALSE(mine->Triggered());
  StepSeconds(0.25f);
  EXPECT_TRUE(mine->Triggered()) << "armed with an enemy already in reach, it goes off at once";
  EXPECT_FLOAT_EQ(Lost(enemy), 0) << "the fuse is still burning";
  StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(Lost(enemy), kHit);
  EXPECT_FLOAT_EQ(Damage(Perk_Mine::kSource), kHit);
  EXPECT_FALSE(mine);
}

TEST_F(MineTest, AMineWhoseLifeEndsAsAnEnemyStepsInExplodesOnce) {
  StartCalmBattle();
  auto perk = MakePerk();
  perk->lifeTime = 0;  // its life is over the moment it is armed, with an enemy in reach then too
  perk->Apply();
  Step();
  ASSERT_EQ(Mines().size(), 1u);
  Unit* enemy = EnemyAt(Mines()[0]->transform()->position());
  const uint64_t blasts = Plays("RingEffect");
  StepSeconds(1.5f);
  EXPECT_TRUE(Mines().empty());
  EXPECT_FLOAT_EQ(Lost(enemy), kHit) << "one blast, not two";
  EXPECT_FLOAT_EQ(Damage(Perk_Mine::kSource), kHit);
  // The marker's ring showed once when arming, the blast once.
  EXPECT_EQ(Plays("RingEffect") - blasts, 2u);
  EXPECT_EQ(Errors(), "");
}

TEST_F(MineTest, AMineWhoseLifeRunsOutBlowsUpAloneAndAVolleyLaysCountMines) {
  StartCalmBattle();
  auto perk = MakePerk();
  perk->count = 3;
  perk->launchDelay = 0.1f;
  perk->lifeTime = 0.5f;
  perk->Apply();
  StepSeconds(0.3f);
  EXPECT_EQ(Mines().size(), 3u);
  StepSeconds(1.5f);  // grown, armed, waited out, fused
  EXPECT_TRUE(Mines().empty());
  EXPECT_FLOAT_EQ(Damage(Perk_Mine::kSource), 0);
}

TEST_F(MineTest, WhenTheBattleEndsEveryMineGoesOffAndHurtsNobody) {
  StartCalmBattle();
  auto perk = MakePerk();
  perk->count = 2;
  perk->launchDelay = 0;
  perk->Apply();
  Step(2);  // one mine a frame
  ASSERT_EQ(Mines().size(), 2u);
  Unit* enemy = EnemyAt(Mines()[0]->transform()->position());
  Gm().StopLevel();  // the battle is over, the level still stands
  StepSeconds(1.5f);
  EXPECT_TRUE(Mines().empty());
  EXPECT_FLOAT_EQ(Lost(enemy), 0);
  EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace varnok::test
