#include "game/GameModule.h"

#include "engine/EngineTypes.h"
#include "game/core/CoreStateTypes.h"
#include "game/core/CoreTypes.h"
#include "game/services/ServiceTypes.h"

namespace varnok {

void RegisterGameTypes() {
  engine::RegisterEngineTypes();
  RegisterCoreStateTypes();
  RegisterCoreTypes();
  RegisterServiceTypes();
}

}  // namespace varnok
