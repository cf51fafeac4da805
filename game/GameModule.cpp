#include "game/GameModule.h"

#include "engine/EngineTypes.h"

namespace varnok {

void RegisterGameTypes() {
  engine::RegisterEngineTypes();
}

}  // namespace varnok
