#include "game/core/SaveUpdater.h"

#include "engine/log/Log.h"
#include "game/core/GameStateManager.h"

namespace varnok {

bool SaveUpdater::IsNeedSaveUpdate(const GameState& state) {
  return state.GeneralState.CurrentSaveVersion != CurrentSaveVersion;
}

void SaveUpdater::TryUpdateSave() {
  GameState& state = GameStateManager::GameState();
  if (!IsNeedSaveUpdate(state)) return;

  int& version = state.GeneralState.CurrentSaveVersion;
  if (version <= 0) version = 1;
  if (version <= 1) {
    // Nothing of the first layout carries over: the player starts again, and the new tree
    // is written at once so the old document is not read again.
    GameStateManager::ForceGameState(::varnok::GameState{});
  }
  if (IsNeedSaveUpdate(GameStateManager::GameState())) engine::LogError("Need realize Updater to new version");
}

}  // namespace varnok
