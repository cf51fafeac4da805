// The Facade getters whose services live with the upgrades.
#include "game/core/Facade.h"
#include "game/items/UpgradeManager.h"

namespace varnok {

UpgradeManager& Facade::UM() { return UpgradeManager::Instance(); }

}  // namespace varnok
