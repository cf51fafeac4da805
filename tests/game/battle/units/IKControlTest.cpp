#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/render/DrawList.h"
#include "engine/render/WorldRenderer.h"
#include "game/battle/units/IKControl.h"
#include "tests/game/battle/units/UnitTestSupport.h"

namespace varnok {
namespace {

using engine::AvatarIKGoal;
using engine::Vector3;

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class AimIK : public test::BattleFixture {
 protected:
  static constexpr float kDt = 0.1f;  // with lerpSpeed 5: half way each frame

  // A hero at the origin whose model aims with C; the enemy it targets stands 4 ahead with
  // its hit point 1 up.
  template <class C>
  C* Aimer() {
    hero = MakeUnit(BattleSide::Friend, {{StatType::MaxHp, 10}});
    engine::GameObject* model = engine::GameObject::Create("Model", hero->transform());
    animator = model->AddComponent<engine::Animator>();
    C* ik = model->AddComponent<C>();
    ik->headPos = {0, 1, 0};
    ik->weaponDist = 2;
    ik->lerpSpeed = 5;
    engine::GameObject* hand = engine::GameObject::Create("LeftHand", model->transform());
    hand->transform()->SetLocalPosition({-0.5f, 1, 0});
    ik->lH = hand->transform();
    enemy = MakeUnit(BattleSide::Enemy, {{StatType::MaxHp, 10}}, {0, 0, 4});
    engine::GameObject::Create("ProjectileHitPoint", enemy->transform())->transform()->SetLocalPosition({0, 1, 0});
    return ik;
  }
  Vector3 Hand() const { return animator->GetIKPosition(AvatarIKGoal::RightHand); }

  Unit* hero = nullptr;
  Unit* enemy = nullptr;
  engine::Animator* animator = nullptr;
};

TEST_F(AimIK, OnTheRoadTheArmsEaseOntoTheTargetAndHoldTheWeaponAtFullLength) {
  IKControlRoad* ik = Aimer<IKControlRoad>();
  bc->PlayerTarget = enemy;
  Step(kDt);
  EXPECT_FLOAT_EQ(ik->weight, 0.5f);
  ExpectNear(ik->targetPos, {0, 0.5f, 2});  // half way from the origin to the hit point
  EXPECT_EQ(ik->target.get(), enemy);

  const Vector3 head{0, 1, 0};
  const Vector3 dir = (ik->targetPos - head).normalized();
  EXPECT_FLOAT_EQ(animator->lookAtWeight(), 0.5f);
  ExpectNear(animator->lookAtPosition(), ik->targetPos);
  EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 0.5f);
  EXPECT_FLOAT_EQ(animator->GetIKRotationWeight(AvatarIKGoal::RightHand), 0.5f);
  ExpectNear(Hand(), head + dir * 2);
  ExpectNear(animator->GetIKRotation(AvatarIKGoal::RightHand) * Vector3::forward(), dir);
  EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::LeftHand), 1);
  ExpectNear(animator->GetIKPosition(AvatarIKGoal::LeftHand), {-0.5f, 1, 0});

  // No target left: the arms relax over about 1 / lerpSpeed seconds, the aim stays put.
  bc->PlayerTarget = nullptr;
  const Vector3 lastAim = ik->targetPosCurr;
  Step(kDt, 10);
  EXPECT_LT(ik->weight, 0.001f);
  ExpectNear(ik->targetPosCurr, lastAim);
}

TEST_F(AimIK, OutsideABattleTheAimSnapsAndTheWeaponSitsHalfWayOut) {
  IKControl* ik = Aimer<IKControl>();
  bc->PlayerTarget = enemy;
  Step(kDt);
  EXPECT_FLOAT_EQ(ik->weight, 0.5f);
  ExpectNear(ik->targetPos, {0, 1, 4});
  ExpectNear(Hand(), {0, 1, 1});  // head + forward × weaponDist × 0.5

  // The window draws the weapon from the body to the hand, as strong as the hand's weight.
  engine::DrawList list;
  engine::BuildWorldDrawList(scene(), list);
  int weapons = 0;
  for (const engine::DrawCommand& c : list.commands) {
    if (c.kind != engine::DrawKind::Line) continue;
    ++weapons;
    EXPECT_EQ(c.from, (engine::Vector2{0, 0}));
    EXPECT_EQ(c.to, (engine::Vector2{0, 1}));
    EXPECT_FLOAT_EQ(c.color.a, 0.5f);
  }
  EXPECT_EQ(weapons, 1);
}

TEST_F(AimIK, AHeadOnItsTargetAimsNowhereRatherThanNaN) {
  IKControl* ik = Aimer<IKControl>();
  ik->headPos = {0, 1, 4};  // the head at the hit point itself
  bc->PlayerTarget = enemy;
  Step(kDt);
  ExpectNear(Hand(), {0, 1, 4});
  const engine::Quaternion q = animator->GetIKRotation(AvatarIKGoal::RightHand);
  EXPECT_FALSE(std::isnan(q.x) || std::isnan(q.w));
}

}  // namespace
}  // namespace varnok
