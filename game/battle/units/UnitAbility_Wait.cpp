/*
 * Waits by starting the cooldown, which doubles as the playing time, and sets a trigger only when
 * one is named.
 */
#include "game/battle/units/UnitAbility_Wait.h"

#include "engine/anim/Animator.h"
#include "game/battle/units/Unit.h"

namespace varnok {

void UnitAbility_Wait::Play() {
  UnitAbility::Play();
  if (animation.empty() || Actor == nullptr) return;
  if (engine::Animator* anim = Actor->animator.get()) anim->SetTrigger(animation);
}

}  // namespace varnok
