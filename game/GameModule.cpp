#include "game/GameModule.h"

#include "engine/EngineTypes.h"
#include "game/battle/flow/FlowTypes.h"
#include "game/battle/units/UnitTypes.h"
#include "game/core/CoreStateTypes.h"
#include "game/core/CoreTypes.h"
#include "game/items/ItemTypes.h"
#include "game/services/ServiceTypes.h"
#include "game/ui/UIShellTypes.h"

namespace varnok {

void RegisterGameTypes() {
  engine::RegisterEngineTypes();
  RegisterCoreStateTypes();
  RegisterCoreTypes();
  RegisterServiceTypes();
  RegisterUIShellTypes();
  RegisterItemTypes();
  RegisterBattleUnitTypes();
  RegisterBattleFlowTypes();
}

}  // namespace varnok
