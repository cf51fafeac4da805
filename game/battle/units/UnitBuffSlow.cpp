#include "game/battle/units/UnitBuffSlow.h"

#include "game/battle/units/Unit.h"

namespace varnok {

std::shared_ptr<UnitBuffImpl> UnitBuffData_Slow::CreateImplementation() const {
  return std::make_shared<UnitBuffImpl_Slow>(*this);
}

void UnitBuffImpl_Slow::OnApply(Unit& unit) {
  if (!unit.Alive()) return;
  UnitBuffImpl::OnApply(unit);
  // A refresh renews the time only: lowering the speed again would never be undone.
  if (slowed_) return;
  unit.SlowOn(dataEx->slow);
  slowed_ = true;
}

void UnitBuffImpl_Slow::OnRemove(Unit& unit) {
  if (!unit.Alive() || !slowed_) return;
  unit.SlowOff(dataEx->slow);
  slowed_ = false;
}

}  // namespace varnok
