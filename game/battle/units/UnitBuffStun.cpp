/*
 * Freezes a unit by halting its AI and disabling its animator. OnRemove reverses only the animator
 * and the particles, since the AI halt got its own duration at the start.
 */
#include "game/battle/units/UnitBuffStun.h"

#include "engine/anim/Animator.h"
#include "game/battle/units/Unit.h"
#include "game/battle/units/UnitBuffFx.h"

namespace varnok {

std::shared_ptr<UnitBuffImpl> UnitBuffData_Stun::CreateImplementation() const {
  return std::make_shared<UnitBuffImpl_Stun>(*this);
}

void UnitBuffImpl_Stun::OnApply(Unit& unit) {
  if (!unit.Alive()) return;
  // With time 2 and debuffResist 0.5, timeLeft becomes 1 while Stun below still gets 2.
  UnitBuffImpl::OnApply(unit);
  // The AI halts for the whole time: resistance shortens only the buff's own timer.
  unit.Stun(dataEx->time);
  if (engine::Animator* anim = unit.animator.get()) anim->SetEnabled(false);
  BuffFx::SetPlaying(unit, dataEx->objectNameFx, dataEx->fxTemplate, true);
}

void UnitBuffImpl_Stun::OnRemove(Unit& unit) {
  if (!unit.Alive()) return;
  BuffFx::SetPlaying(unit, dataEx->objectNameFx, dataEx->fxTemplate, false);
  if (engine::Animator* anim = unit.animator.get()) anim->SetEnabled(true);
}

}  // namespace varnok
