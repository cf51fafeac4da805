/*
 * Forwards to the accessors of the game's services; the only thing kept here is the shared data
 * pointer.
 */
#include "game/core/Facade.h"

#include "game/core/GameSettings.h"
#include "game/core/GameStateManager.h"
#include "game/core/PlayerHolder.h"
#include "game/core/ecs/SharedData.h"

namespace varnok {

GameState& Facade::State() { return GameStateManager::GameState(); }

PlayerHolder& Facade::Player() { return PlayerHolder::Instance(); }

// Returned by reference, so assigning to the result publishes or clears the pointer for all
// callers.
std::shared_ptr<SharedData>& Facade::SharedData() {
  static std::shared_ptr<varnok::SharedData> shared;
  return shared;
}

std::shared_ptr<const PurchaseSettings> Facade::SettingsPurchase() {
  const std::shared_ptr<const GameSettings> settings = Settings();
  return settings ? settings->PurchaseSettings : nullptr;
}

}  // namespace varnok
