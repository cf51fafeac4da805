#pragma once
// Stunning: the unit's AI halts for the data's full time (debuffResist shortens only the
// buff's own timer) and its animator stops until the buff ends.
#include <string>

#include "engine/templates/Template.h"
#include "game/battle/units/UnitBuff.h"

namespace varnok {

struct UnitBuffData_Stun : UnitBuffData {
  std::string objectNameFx;
  engine::TemplateRef fxTemplate;  // makes that child on a unit without one  // the unit's child holding the stun particles

  std::shared_ptr<UnitBuffImpl> CreateImplementation() const override;
};

class UnitBuffImpl_Stun : public UnitBuffImpl {
 public:
  explicit UnitBuffImpl_Stun(const UnitBuffData_Stun& data) : UnitBuffImpl(data), dataEx(&data) {}

  void OnApply(Unit& unit) override;
  void OnRemove(Unit& unit) override;

 private:
  const UnitBuffData_Stun* dataEx;
};

}  // namespace varnok
