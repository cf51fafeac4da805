/*
 * Serialises the game state into a preferences store and flushes it. SaveGameState writes the live
 * tree directly and then tells the autosave controller, while SaveNow goes through that controller
 * with its force flag set.
 */
#include "game/core/SaveManager.h"

#include "engine/log/Log.h"
#include "game/GameApp.h"
#include "game/core/AutoSaveController.h"
#include "game/core/GameStateJson.h"
#include "game/core/GameStateManager.h"

namespace varnok {

namespace {
engine::Preferences* gStore = nullptr;
}  // namespace

engine::Preferences* SaveManager::Store() {
  // A store set by hand wins over the running game's own.
  if (gStore) return gStore;
  GameApp* app = GameApp::Current();
  return app ? &app->prefs() : nullptr;
}

void SaveManager::SetStore(engine::Preferences* store) { gStore = store; }

bool SaveManager::SaveGameState() {
  if (!Save(GameStateManager::GameState(), GameStateSaveKey)) return false;
  // Reached only after a successful write, so a failed one is never marked as saved.
  AutoSaveController::MarkSaved();
  return true;
}

bool SaveManager::SaveNow() { return AutoSaveController::TrySave(/*force=*/true); }

bool SaveManager::SaveAll() { return SaveGameState(); }

bool SaveManager::ForceSaveAll() { return SaveGameState(); }

bool SaveManager::Save(const GameState& state, std::string_view key) {
  engine::Preferences* store = Store();
  if (store == nullptr) {
    engine::LogError("Save varnok::GameState: no preferences store to write to");
    return false;
  }
  store->SetString(std::string(key), SerializeGameState(state));
  // SetString has already replaced the text under the key by the time the flush can fail.
  if (!store->Save()) return false;
  engine::LogInfo("Save varnok::GameState by path = {}", key);
  return true;
}

}  // namespace varnok
