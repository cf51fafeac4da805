/*
 * Counts a buff's remaining time down and makes buffs that co-own their data.
 */
#include "game/battle/units/UnitBuff.h"

#include "game/battle/units/Unit.h"

namespace varnok {

void UnitBuffImpl::Tick(float dt, Unit& /*unit*/) {
  if (data_->time > 0) timeLeft -= dt;
}

std::shared_ptr<UnitBuffImpl> MakeBuff(const std::shared_ptr<const UnitBuffData>& data) {
  if (!data) return nullptr;
  std::shared_ptr<UnitBuffImpl> buff = data->CreateImplementation();
  if (buff) buff->keepAlive_ = data;
  return buff;
}

// With time 4 and debuffResist 0.25, the buff starts with 3 seconds left.
void UnitBuffImpl::OnApply(Unit& unit) { timeLeft = data_->time * (1 - unit.debuffResist); }

}  // namespace varnok
