#include "game/GameModule.h"

#include "engine/EngineTypes.h"
#include "game/core/CoreStateTypes.h"
#include "game/core/CoreTypes.h"

namespace varnok {

void RegisterGameTypes() {
  engine::RegisterEngineTypes();
  RegisterCoreStateTypes();
  RegisterCoreTypes();
}

}  // namespace varnok
