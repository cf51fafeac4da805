/*
 * Splits a blow in two: Play starts the cooldown and the animation, and the attack event from the
 * unit's listener later deals the damage. The running cooldown is what marks the blow as still in
 * progress.
 */
#include "game/battle/units/UnitAbility_Enemy_MeleeAttack.h"

#include "engine/anim/Animator.h"
#include "game/battle/units/AnimationEventListener.h"
#include "game/battle/units/Enemy.h"

namespace varnok {

void UnitAbility_Enemy_MeleeAttack::Prepare(Unit* unit) {
  UnitAbility::Prepare(unit);
  if (AnimationEventListener* listener = unit->animationEventListener.get())
    attackSub_ = listener->OnAttack.Subscribe([this] { OnAttack(); });
}

bool UnitAbility_Enemy_MeleeAttack::IsAvail() {
  return IsReadyToUse() && actorEnemy != nullptr && actorEnemy->IsNearTower && IsEnemyInRange();
}

void UnitAbility_Enemy_MeleeAttack::Play() {
  UnitAbility::Play();
  if (engine::Animator* anim = Actor->animator.get()) anim->SetTrigger(animation);
}

void UnitAbility_Enemy_MeleeAttack::OnAttack() {
  // The event comes some time after Play, so the conditions are checked again: the enemy may have
  // died or the cooldown run out meanwhile.
  if (!IsPlay() || actorEnemy == nullptr || !actorEnemy->IsNearTower || !Actor->Alive() || !Actor->bc) return;
  UnitList targets = AllEnemyInRange();
  if (Unit* target = targets.front())
    Actor->bc->ProcessDamage(Actor, damage + Actor->CurrentStats.BonusDamage(), target, "enemy");
}

}  // namespace varnok
