/*
 * Fires in three steps: Play starts the cooldown and sets the trigger, the attack event creates
 * the projectile, and the projectile reports back through OnProjectileHit. The target is picked at
 * launch, not at Play, so it is whichever foe is first in range at that moment.
 */
#include "game/battle/units/UnitAbility_Enemy_RangeAttack.h"

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "game/battle/units/AnimationEventListener.h"
#include "game/battle/units/Projectile.h"
#include "game/battle/units/Unit.h"

namespace varnok {

void UnitAbility_Enemy_RangeAttack::Prepare(Unit* unit) {
  UnitAbility::Prepare(unit);
  if (AnimationEventListener* listener = unit->animationEventListener.get())
    attackSub_ = listener->OnAttack.Subscribe([this] { OnAttack(); });
}

bool UnitAbility_Enemy_RangeAttack::IsAvail() { return IsReadyToUse() && IsEnemyInRange(); }

void UnitAbility_Enemy_RangeAttack::Play() {
  UnitAbility::Play();
  if (engine::Animator* anim = Actor->animator.get()) anim->SetTrigger(animation);
}

void UnitAbility_Enemy_RangeAttack::OnAttack() {
  if (!IsPlay() || !Actor->Alive() || !projectileTemplate) return;
  UnitList targets = AllEnemyInRange();
  Unit* target = targets.front();
  if (target == nullptr) return;
  engine::GameObject* shot = engine::Instantiate(*projectileTemplate, Actor->transform());
  if (shot == nullptr) return;
  // Without a Projectile component nothing would steer the new object, so it is destroyed at once.
  if (Projectile* projectile = shot->GetComponent<Projectile>()) projectile->Fire(Actor, target, this, Actor);
  else engine::Destroy(shot);
}

void UnitAbility_Enemy_RangeAttack::OnProjectileHit(Unit* t) {
  if (Actor == nullptr || !Actor->bc) return;
  // BonusDamage is read on arrival, so a change during the flight counts.
  Actor->bc->ProcessDamage(Actor, damage + Actor->CurrentStats.BonusDamage(), t, "enemy");
}

}  // namespace varnok
