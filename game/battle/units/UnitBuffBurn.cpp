/*
 * Deals periodic damage that grows with a stack count: applying raises the count and renews the
 * time, ticking spends it, and both ends switch the particles.
 */
#include "game/battle/units/UnitBuffBurn.h"

#include <algorithm>

#include "game/battle/units/BattleController.h"
#include "game/battle/units/Unit.h"
#include "game/battle/units/UnitBuffFx.h"

namespace varnok {

std::shared_ptr<UnitBuffImpl> UnitBuffData_Burn::CreateImplementation() const {
  return std::make_shared<UnitBuffImpl_Burn>(*this);
}

void UnitBuffImpl_Burn::OnApply(Unit& unit) {
  if (!unit.Alive()) return;
  // With maxStacks 3, a refreshed buff counts 1, 2, 3 and stays at 3; a new object starts from 0
  // and lands on 1.
  stacks = std::clamp(stacks + 1, 0, dataEx->maxStacks);
  UnitBuffImpl::OnApply(unit);
  BuffFx::SetPlaying(unit, dataEx->objectNameFx, dataEx->fxTemplate, true);
}

float UnitBuffImpl_Burn::TickDamage(const Unit& unit) const {
  const Unit* hero = unit.bc ? unit.bc->Hero() : nullptr;
  const float bonus = hero != nullptr ? hero->CurrentStats.BonusDamage() : 0.0f;
  // With damageConst 2, bonus 10, damageMod 0.5 and 3 stacks: (2 + 5) × 3 = 21.
  return (dataEx->damageConst + bonus * dataEx->damageMod) * static_cast<float>(stacks);
}

void UnitBuffImpl_Burn::Tick(float dt, Unit& unit) {
  UnitBuffImpl::Tick(dt, unit);
  damageTimer += dt;
  if (damageTimer < dataEx->damageTimer) return;
  damageTimer = 0;
  if (unit.bc) unit.bc->ProcessDamage(unit.bc->Hero(), TickDamage(unit), &unit, "burn");
}

void UnitBuffImpl_Burn::OnRemove(Unit& unit) {
  if (!unit.Alive()) return;
  BuffFx::SetPlaying(unit, dataEx->objectNameFx, dataEx->fxTemplate, false);
}

}  // namespace varnok
