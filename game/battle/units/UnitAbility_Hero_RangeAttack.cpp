/*
 * Aims and fires the hero's shots. Play opens the window by starting the cooldown and clearing
 * animPlay; Tick then keeps a target, turns the body and sets the trigger; the attack event
 * launches at the target held by then, and OnProjectileHit works out the damage from the stats at
 * arrival. The target is mirrored to the battle controller through SetTarget, so changes have to
 * go through it.
 */
#include "game/battle/units/UnitAbility_Hero_RangeAttack.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/random/Random.h"
#include "game/battle/units/AnimationEventListener.h"
#include "game/battle/units/Projectile.h"
#include "game/battle/units/Unit.h"

namespace varnok {

namespace {

// The angle between two rotations, in degrees; 0 when they are practically the same.
float AngleBetween(engine::Quaternion a, engine::Quaternion b) {
  // A quaternion and its negative are the same rotation, so the sign of the dot product is
  // dropped.
  const float dot = std::fabs(engine::Quaternion::Dot(a, b));
  if (dot > 0.999999f) return 0;
  // The dot product is the cosine of half the angle: 0.99905 gives about 2.5 degrees, doubled to
  // 5.
  return 2.0f * std::acos(std::min(dot, 1.0f)) * 180.0f / std::numbers::pi_v<float>;
}

}  // namespace

void UnitAbility_Hero_RangeAttack::SetTarget(Unit* target) {
  _target = target;
  if (Actor != nullptr && Actor->bc) Actor->bc->PlayerTarget = target;
}

float UnitAbility_Hero_RangeAttack::MaxRange() const {
  // The base class's range helpers call this virtual, so a change of the stat moves their limit
  // too.
  return Actor != nullptr ? Actor->CurrentStats.Range() : _maxRange;
}

void UnitAbility_Hero_RangeAttack::Prepare(Unit* unit) {
  UnitAbility::Prepare(unit);
  if (AnimationEventListener* listener = unit->animationEventListener.get())
    attackSub_ = listener->OnAttack.Subscribe([this] { OnAttack(); });
}

bool UnitAbility_Hero_RangeAttack::IsAvail() { return IsReadyToUse() && IsEnemyInRange(); }

void UnitAbility_Hero_RangeAttack::Play() {
  UnitAbility::Play();
  animPlay = false;
}

Unit* UnitAbility_Hero_RangeAttack::UpdateTarget() {
  if (Actor == nullptr || !Actor->bc) return nullptr;

  // A destroyed target already reads null; a dead or distant one is dropped.
  Unit* target = _target.get();
  if (target != nullptr && (!target->Alive() || !IsTargetInRange(*target))) {
    SetTarget(nullptr);
    target = nullptr;
  }
  // Comes after the drop above, so a dead or distant target is cleared even outside a window.
  if (cooldownLeft <= 0) return nullptr;

  const engine::Vector3 from = Actor->position();
  Unit* nearest = Actor->bc->NearestEnemyInScreen(Actor->Side, from, MinRange(), MaxRange());
  if (target == nullptr) {
    // The margin stops the hero from flicking between two enemies at nearly equal distance. With
    // 0.95 and a target at 10, another has to be nearer than 9.5.
    if (nearest != nullptr) SetTarget(target = nearest);
  } else if (nearest != nullptr && nearest != target &&
             engine::Vector3::Distance(from, nearest->position()) <
                 engine::Vector3::Distance(from, target->position()) * targetChangeDiff) {
    SetTarget(target = nearest);
  }
  return target;
}

void UnitAbility_Hero_RangeAttack::Tick(float dt) {
  UnitAbility::Tick(dt);
  Unit* target = UpdateTarget();
  if (target == nullptr) return;

  const engine::Vector3 from = Actor->position();
  // Turn about the vertical axis only.
  engine::Vector3 dir = target->position() - from;
  dir.y = 0;
  engine::Transform* body = Actor->transform();
  // With the target straight above or below there is no direction to face, so the present rotation
  // is kept and the angle test passes.
  const engine::Quaternion wanted =
      dir.sqrMagnitude() > 1e-10f ? engine::Quaternion::LookRotation(dir) : body->rotation();
  // At turnRate 360 and a dt of 1/60 the factor is 6, capped to 1, which completes the turn in
  // that frame.
  body->SetRotation(engine::Quaternion::Slerp(body->rotation(), wanted, std::min(1.0f, turnRate * dt)));

  if (!animPlay && AngleBetween(body->rotation(), wanted) <= fireAngle) {
    if (engine::Animator* anim = Actor->animator.get()) anim->SetTrigger(animation);
    animPlay = true;
  }
}

void UnitAbility_Hero_RangeAttack::OnAttack() {
  Unit* target = _target.get();
  if (!IsPlay() || target == nullptr || !target->Alive() || !projectileTemplate) return;
  engine::GameObject* shot = engine::Instantiate(*projectileTemplate, Actor->transform());
  if (shot == nullptr) return;
  if (Projectile* projectile = shot->GetComponent<Projectile>()) projectile->Fire(Actor, target, this, Actor);
  else engine::Destroy(shot);
}

float UnitAbility_Hero_RangeAttack::GetSpeedMod() {
  // A largest range of zero would divide by zero, so the speed stays unchanged. Otherwise Range 5
  // of 10 gives 1.5.
  if (Actor == nullptr || !Actor->bc || Actor->bc->rangeValueMax <= 0) return 1;
  return 1 + Actor->CurrentStats.Range() / Actor->bc->rangeValueMax;
}

void UnitAbility_Hero_RangeAttack::OnProjectileHit(Unit* t) {
  if (Actor == nullptr || t == nullptr) return;
  const Stats& hero = Actor->CurrentStats;
  // With damage 10, BonusDamage 4, multiplier 0.1 and distance 5 this is 10 + 4 × 1.5 = 16.
  float d = damage + hero.BonusDamage() * (hero.RangeDamageMultiplier() * Unit::Distance(*Actor, *t) + 1);

  if (Actor->bc) {
    for (const ChanceStatEntry& entry : Actor->bc->ChanceStats) {
      // Entries roll separately and their factors compound: two successes of 0.5 turn 16 into 36.
      if (engine::Random::value() > entry.chance) continue;
      auto stat = std::find_if(entry.StatDatas.begin(), entry.StatDatas.end(),
                               [](const StatData& s) { return s.type == StatType::BonusDamageMultiplier; });
      if (stat != entry.StatDatas.end()) d *= 1 + stat->value;
    }
  }
  if (t->IsBoss) {
    d *= 1 + hero.DamageToBossMultiplier();
  } else if (hero.KillNormalUnitChance() > 0 && engine::Random::value() <= hero.KillNormalUnitChance()) {
    // Replaces the damage worked out so far with the target's full HPTotal; bosses take the other
    // branch and are exempt.
    d = t->HPTotal();
  }
  if (Actor->bc) Actor->bc->ProcessDamage(Actor, d, t, "hero");
  Actor->OnBulletHit.Invoke(t);
}

}  // namespace varnok
