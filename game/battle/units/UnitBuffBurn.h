#pragma once
// Burning: damage over time credited to the hero (source "burn"), in stacks that build up
// only when reapplying refreshes (makeNewOnReapply false). The first tick comes one full
// interval after the application.
#include <string>

#include "engine/templates/Template.h"
#include "game/battle/units/UnitBuff.h"

namespace varnok {

struct UnitBuffData_Burn : UnitBuffData {
  int maxStacks = 1;
  float damageMod = 0;      // × the hero's BonusDamage
  float damageConst = 0;
  float damageTimer = 0.5f; // seconds between ticks
  std::string objectNameFx;
  engine::TemplateRef fxTemplate;  // makes that child on a unit without one // the unit's child holding the fire particles

  std::shared_ptr<UnitBuffImpl> CreateImplementation() const override;
};

class UnitBuffImpl_Burn : public UnitBuffImpl {
 public:
  explicit UnitBuffImpl_Burn(const UnitBuffData_Burn& data) : UnitBuffImpl(data), dataEx(&data) {}

  int stacks = 0;
  float damageTimer = 0;  // since the last tick

  void Tick(float dt, Unit& unit) override;
  void OnApply(Unit& unit) override;
  void OnRemove(Unit& unit) override;
  // (damageConst + hero BonusDamage × damageMod) × stacks.
  float TickDamage(const Unit& unit) const;

 private:
  const UnitBuffData_Burn* dataEx;
};

}  // namespace varnok
