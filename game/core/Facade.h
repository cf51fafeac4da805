#pragma once
// Static access to the game's shared services. Each getter reaches its service where it
// lives; nothing here owns anything.
#include <memory>

#include "game/core/GameState.h"

namespace varnok {

class GameManager;
class GameSettings;
class PurchaseSettings;

class Facade {
 public:
  // The saved game, loaded on first use.
  static GameState& State();
  // The game-flow manager; null until the main scene has one. Defined with the battle flow.
  static GameManager* GM();
  // The root settings asset. Defined with the battle flow, which loads it.
  static std::shared_ptr<const GameSettings> Settings();
  // The shop and offer settings of the root settings; null without them.
  static std::shared_ptr<const PurchaseSettings> SettingsPurchase();
};

}  // namespace varnok
