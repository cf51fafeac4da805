#pragma once
// Static access to the game's shared services. Each getter reaches its service where it
// lives; nothing here owns anything.
#include "game/core/GameState.h"

namespace varnok {

class Facade {
 public:
  // The saved game, loaded on first use.
  static GameState& State();
};

}  // namespace varnok
