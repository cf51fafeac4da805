#pragma once
// Slowing: AttackSpeed drops by `slow` while it lasts, so animation, walking and cooldowns
// all slow with it. A refresh (makeNewOnReapply false) renews the time and lowers the
// speed only once.
#include "game/battle/units/UnitBuff.h"

namespace varnok {

struct UnitBuffData_Slow : UnitBuffData {
  float slow = 0.5f;

  std::shared_ptr<UnitBuffImpl> CreateImplementation() const override;
};

class UnitBuffImpl_Slow : public UnitBuffImpl {
 public:
  explicit UnitBuffImpl_Slow(const UnitBuffData_Slow& data) : UnitBuffImpl(data), dataEx(&data) {}

  void OnApply(Unit& unit) override;
  void OnRemove(Unit& unit) override;

 private:
  const UnitBuffData_Slow* dataEx;
  bool slowed_ = false;  // SlowOn was called and SlowOff not yet
};

}  // namespace varnok
