#pragma once
// The hero's aim through its animator's inverse-kinematics pass: the head looks at the
// battle's player target, the right hand holds the weapon along the line from the head to
// the target and the left hand follows its anchor. The arms raise as a target appears and
// relax over about 1 / lerpSpeed seconds once none is left, the aim point staying where
// the last target was. IKControl snaps to the target outside a running battle (the lobby's
// model); IKControlRoad always eases and holds the weapon at arm's full length.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace varnok {

class Unit;

class IKControl : public engine::Component, public engine::AnimatorIKClient {
 public:
  // --- Template ---------------------------------------------------------------------------
  float weaponDist = 1;
  float lerpSpeed = 5;
  engine::Vector3 headPos;  // in the unit's own space
  engine::Ref<engine::Transform> lH;
  engine::Ref<engine::Animator> animator;  // the one beside it when unset

  // --- Runtime ------------------------------------------------------------------------------
  float weight = 0;
  engine::Vector3 targetPosCurr;
  engine::Vector3 targetPos;
  engine::Ref<Unit> target;
  engine::Vector3 lhPos;

  void Awake() override;
  void Update() override;
  void OnAnimatorIK(int layerIndex) override;

 protected:
  // How far targetPos moves towards targetPosCurr this frame.
  virtual float AimFraction(float dt) const;
  // Where the right hand holds the weapon, as a share of weaponDist from the head.
  virtual float WeaponReach() const { return 0.5f; }
  float Ease(float dt) const;
  // The unit among the component's ancestors, found once.
  Unit* FindUnit();

 private:
  engine::Ref<Unit> _unit;
};

class IKControlRoad : public IKControl {
 protected:
  float AimFraction(float dt) const override { return Ease(dt); }
  float WeaponReach() const override { return 1; }
};

}  // namespace varnok
