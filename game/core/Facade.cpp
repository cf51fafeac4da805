#include "game/core/Facade.h"

#include "game/core/GameStateManager.h"

namespace varnok {

GameState& Facade::State() { return GameStateManager::GameState(); }

}  // namespace varnok
