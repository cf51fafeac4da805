// The Facade getters whose services live with the battle flow.
#include "game/battle/flow/AssetsManager.h"
#include "game/battle/flow/GameManager.h"
#include "game/core/Facade.h"

namespace varnok {

GameManager* Facade::GM() { return GameManager::Instance(); }
std::shared_ptr<const GameSettings> Facade::Settings() { return AssetsManager::Settings(); }

}  // namespace varnok
