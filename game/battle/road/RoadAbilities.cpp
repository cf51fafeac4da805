/*
 * Fits the hero's shot and the enemies' walk to the road by calling UnitAbility's own Prepare and
 * Tick, which bypasses whatever the classes in between would add; damage and the search for the
 * hero go through the actor's controller.
 */
#include "game/battle/road/RoadAbilities.h"

#include "engine/anim/Animator.h"
#include "game/battle/units/Enemy.h"
#include "game/battle/units/MoveAgent.h"
#include "game/battle/units/Unit.h"

namespace varnok {

void RoadAbility_Hero_RangeAttack::Tick(float dt) {
  UnitAbility::Tick(dt);
  // The target is refreshed even while animPlay is set; the flag only keeps the trigger from being
  // set again.
  if (UpdateTarget() == nullptr || animPlay) return;
  if (engine::Animator* anim = Actor->animator.get()) anim->SetTrigger(animation);
  animPlay = true;
}

void RoadAbility_Hero_RangeAttack::OnProjectileHit(Unit* t) {
  if (Actor == nullptr || t == nullptr || !Actor->bc) return;
  Actor->bc->ProcessDamage(Actor, Actor->CurrentStats.BonusDamage(), t, "hero");
}

void RoadAbility_Enemy_Move::Prepare(Unit* unit) {
  // Only the actor: on the road there is no tower to reach.
  UnitAbility::Prepare(unit);
}

void RoadAbility_Enemy_Move::Tick(float dt) {
  UnitAbility::Tick(dt);
  WalkToHero();
}

void RoadAbility_Enemy_Move::WalkToHero() {
  if (Actor == nullptr || !Actor->bc) return;
  UnitList heroes = Actor->bc->GetEnemyInScreen(Actor->Side);
  const Unit* hero = heroes.front();
  if (hero == nullptr) return;
  if (MoveAgent* walker = Actor->moveAgent.get()) walker->WalkTo(hero->position());
}

}  // namespace varnok
