/*
 * Update eases the weight and the aim point and stores the left hand's anchor; OnAnimatorIK passes
 * these stored values to the animator. With no player target, targetPosCurr keeps its last value
 * while the weight falls towards 0, so the arms drop without the aim jumping.
 */
#include "game/battle/units/IKControl.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/units/BattleController.h"
#include "game/battle/units/Unit.h"

namespace varnok {

namespace {
constexpr float kSamePoint = 0.00001f;
}  // namespace

void IKControl::Awake() {
  if (!animator) animator = GetComponent<engine::Animator>();
}

Unit* IKControl::FindUnit() {
  if (!_unit) _unit = gameObject()->GetComponentInParent<Unit>();
  return _unit.get();
}

// With lerpSpeed 5 a frame of 0.02 s closes 0.1 of the gap; the clamp keeps a frame longer than
// 0.2 s from overshooting.
float IKControl::Ease(float dt) const { return std::clamp(dt * lerpSpeed, 0.0f, 1.0f); }

float IKControl::AimFraction(float dt) const {
  const GameManager* gm = GameManager::Instance();
  return gm != nullptr && gm->bc ? Ease(dt) : 1.0f;
}

void IKControl::Update() {
  Unit* unit = FindUnit();
  if (unit == nullptr || !unit->bc) return;
  const float dt = engine::Time::deltaTime();
  Unit* aimed = unit->bc->PlayerTarget.get();
  const float goal = aimed != nullptr ? 1.0f : 0.0f;
  weight += (goal - weight) * Ease(dt);
  if (aimed != nullptr) {
    target = aimed;
    targetPosCurr = aimed->GetChildByName("ProjectileHitPoint")->transform()->position();
  }
  targetPos = engine::Vector3::Lerp(targetPos, targetPosCurr, AimFraction(dt));
  if (const engine::Transform* hand = lH.get()) lhPos = hand->position();
}

void IKControl::OnAnimatorIK(int /*layerIndex*/) {
  engine::Animator* anim = animator.get();
  Unit* unit = FindUnit();
  if (anim == nullptr || unit == nullptr) return;
  anim->SetLookAtWeight(weight);
  anim->SetLookAtPosition(targetPos);

  const engine::Vector3 head = unit->transform()->TransformPoint(headPos);
  const engine::Vector3 toTarget = targetPos - head;
  const float distance = toTarget.magnitude();
  // Dividing by a distance of zero would give NaN, so a target at the head yields a zero vector
  // and the hand goes to the head itself.
  const engine::Vector3 dir = distance > kSamePoint ? toTarget / distance : engine::Vector3::zero();

  using Goal = engine::AvatarIKGoal;
  anim->SetIKPositionWeight(Goal::RightHand, weight);
  anim->SetIKRotationWeight(Goal::RightHand, weight);
  // With weaponDist 1 and a reach of 0.5 the hand sits half a unit from the head.
  anim->SetIKPosition(Goal::RightHand, head + dir * (weaponDist * WeaponReach()));
  anim->SetIKRotation(Goal::RightHand, engine::Quaternion::LookRotation(dir));
  // The left hand keeps full weight even without a target, so it stays on its anchor while the
  // right arm relaxes.
  anim->SetIKPositionWeight(Goal::LeftHand, 1);
  anim->SetIKPosition(Goal::LeftHand, lhPos);
}

}  // namespace varnok
