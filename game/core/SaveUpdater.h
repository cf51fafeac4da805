#pragma once
// Brings a loaded saved game to the current layout version. Layouts older than the current
// one carry nothing worth converting, so they are replaced by a new game; a newer layout
// (written by a later version of the game) is used as read.
#include "game/core/GameState.h"

namespace varnok {

class SaveUpdater {
 public:
  // The version a new tree carries.
  static constexpr int CurrentSaveVersion = GeneralState{}.CurrentSaveVersion;

  static bool IsNeedSaveUpdate(const GameState& state);
  // Runs once on the live tree right after it is loaded. A replaced tree is stored at once.
  static void TryUpdateSave();
};

}  // namespace varnok
