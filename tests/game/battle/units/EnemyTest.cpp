// An enemy from the game's templates walks to the tower, stays there, and strikes on its
// animation's attack event.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "game/battle/units/AnimationEventListener.h"
#include "game/battle/units/UnitAbility_Enemy_Heal.h"
#include "game/battle/units/UnitAbility_Enemy_MeleeAttack.h"
#include "tests/game/battle/units/UnitTestSupport.h"

namespace varnok::test {
namespace {

class EnemyTest : public BattleFixture {
 protected:
  EnemyTest() {
    LoadUnitAssets();
    MakeTower(1.5f);
    hero = MakeUnit(BattleSide::Friend, {{StatType::MaxHp, 100}});
    hero->BattleStart();
  }
  Unit* hero = nullptr;
};

TEST_F(EnemyTest, WalksToTheTowerAndStrikesOnTheAttackEvent) {
  auto* grunt = Spawn<Enemy>("units/enemies/grunt", BattleSide::Enemy, {0, 0, 8});
  ASSERT_NE(grunt, nullptr);
  grunt->BattleStart();
  engine::Animator* anim = grunt->animator.get();
  ASSERT_NE(anim, nullptr);

  int frame = 0, reachedFrame = -1, swingFrame = -1, eventFrame = -1, hitFrame = -1;
  grunt->OnReachTower.Subscribe([&] { reachedFrame = frame; });
  grunt->animationEventListener->OnAttack.Subscribe([&] {
    if (eventFrame < 0) eventFrame = frame;
  });
  hero->OnHPChange.Subscribe([&] {
    if (hitFrame < 0) hitFrame = frame;
  });

  for (frame = 0; frame < 60 * 8 && hitFrame < 0; ++frame) {
    Step(kFrame);
    if (swingFrame < 0 && anim->IsInState("Attack")) swingFrame = frame;
    if (reachedFrame < 0) {
      EXPECT_FLOAT_EQ(hero->HPTotal(), 100) << "struck before reaching the tower";
    }
  }

  // From 8 out until its feet touch the tower's volume, at 1.6 units per second.
  ASSERT_GE(reachedFrame, 0);
  const float feet = grunt->GetComponent<engine::SphereCollider>()->radius;
  EXPECT_NEAR(reachedFrame * kFrame, (8 - 1.5f - feet) / grunt->moveSpeed, 0.1f);
  EXPECT_TRUE(grunt->IsNearTower);
  // The blow lands with the clip's event, 0.4 s into the swing, not when the swing starts.
  ASSERT_GE(swingFrame, 0);
  ASSERT_GE(eventFrame, 0);
  EXPECT_EQ(hitFrame, eventFrame);
  EXPECT_NEAR((eventFrame - swingFrame) * kFrame, 0.4f, 2 * kFrame);
  EXPECT_FLOAT_EQ(hero->HPTotal(), 99);

  // It stays at the tower and keeps striking there.
  const engine::Vector3 stand = grunt->position();
  Step(kFrame, 120);
  EXPECT_LT(engine::Vector3::Distance(stand, grunt->position()), 0.01f);
  EXPECT_LT(hero->HPTotal(), 99);
}

TEST_F(EnemyTest, HitsMakeItFlinchButNotWithoutHitDelay) {
  auto tough = [](Enemy& e) { e.BaseStats()[StatType::MaxHp] = 50; };
  auto* grunt = Spawn<Enemy>("units/enemies/grunt", BattleSide::Enemy, {0, 0, 8}, tough);
  auto* swarm = Spawn<Enemy>("units/enemies/swarm", BattleSide::Enemy, {2, 0, 8}, tough);
  ASSERT_TRUE(grunt && swarm);
  grunt->BattleStart();
  swarm->BattleStart();
  Step(kFrame, 30);

  const engine::Vector3 g0 = grunt->position(), s0 = swarm->position();
  bc->ProcessDamage(hero, 1, grunt, "hero");
  bc->ProcessDamage(hero, 1, swarm, "hero");
  Step(kFrame, 6);  // 0.1 s: within the grunt's 0.25 s flinch
  EXPECT_LT(engine::Vector3::Distance(g0, grunt->position()), 1e-4f);
  EXPECT_GT(engine::Vector3::Distance(s0, swarm->position()), 0.2f);  // hitDelay 0: walks on
  Step(kFrame, 30);
  EXPECT_GT(engine::Vector3::Distance(g0, grunt->position()), 0.2f);  // resumed
}

TEST_F(EnemyTest, ShooterStopsAtItsDistanceForGoodAndShoots) {
  auto* spitter = Spawn<Enemy>("units/enemies/spitter", BattleSide::Enemy, {0, 0, 10});
  ASSERT_NE(spitter, nullptr);
  spitter->BattleStart();
  Step(kFrame, 60 * 6);
  const float stopped = engine::Vector3::Distance(spitter->position(), engine::Vector3::zero());
  EXPECT_LT(stopped, 6.0f);
  EXPECT_GT(stopped, 5.8f);
  EXPECT_FALSE(spitter->IsNearTower);
  EXPECT_LT(hero->HPTotal(), 100);  // its spit reached the tower

  // Pushed back, it stays where it was put.
  spitter->transform()->SetPosition({0, 0, 9});
  Step(kFrame, 60);
  EXPECT_FLOAT_EQ(spitter->position().z, 9);
}

TEST_F(EnemyTest, HealerMendsAWoundedAllyOnItsCast) {
  auto* healer = Spawn<Enemy>("units/enemies/healer", BattleSide::Enemy, {0, 0, 9});
  ASSERT_NE(healer, nullptr);
  Unit* ally = MakeUnit<Enemy>(BattleSide::Enemy, {{StatType::MaxHp, 20}}, {1, 0, 9});
  ally->SetHPTotal(5);
  healer->BattleStart();
  Step(kFrame, 90);
  EXPECT_FLOAT_EQ(ally->HPTotal(), 8);  // one cast of 3 in its first 1.5 s
}

TEST_F(EnemyTest, HealerWithoutSelfHealIgnoresItsOwnWounds) {
  auto* healer = MakeUnit<Enemy>(BattleSide::Enemy, {{StatType::MaxHp, 10}}, {0, 0, 9});
  UnitAbility_Enemy_Heal heal;
  heal._maxRange = 4;
  heal.healSelf = false;
  heal.Prepare(healer);
  Step(kFrame);
  EXPECT_FALSE(heal.IsAvail());  // nobody is wounded
  healer->SetHPTotal(5);
  Step(kFrame);
  EXPECT_FALSE(heal.IsAvail());  // only itself
  heal.healSelf = true;
  EXPECT_TRUE(heal.IsAvail());
}

}  // namespace
}  // namespace varnok::test
