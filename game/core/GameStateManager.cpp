#include "game/core/GameStateManager.h"

#include <fmt/format.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/core/AutoSaveController.h"
#include "game/core/GameStateJson.h"
#include "game/core/SaveManager.h"
#include "game/core/SaveUpdater.h"

namespace varnok {

namespace {

std::unique_ptr<GameState> gLive;

int64_t LocalTicksNow() {
  if (engine::Engine* engine = engine::Engine::Current()) return engine->calendar().LocalTicks();
  return engine::SystemCalendar().LocalTicks();
}

// Copies the stored document, untouched, to a key no other copy holds, and flushes at once.
// An unusable document leaves the save key empty, so a new game starts. A document read
// only in part (`readable`) is replaced by what could be read, in the same flush: the copy
// is on disk before anything writes over the original, and the next launch reads a clean
// document, so a crash before the first autosave cannot keep the same document twice.
void KeepDocumentAside(engine::Preferences& store, const std::string& text, const std::string& reason,
                       const ::varnok::GameState* readable) {
  const std::string base = fmt::format("{}{}", GameStateManager::kCorruptKeyPrefix, LocalTicksNow());
  std::string key = base;
  for (int counter = 2; store.HasKey(key); ++counter) key = fmt::format("{}_{}", base, counter);
  store.SetString(key, text);
  const std::string saveKey(SaveManager::GameStateSaveKey);
  if (readable) store.SetString(saveKey, SerializeGameState(*readable));
  else store.DeleteKey(saveKey);
  const bool flushed = store.Save();
  engine::LogError("Saved game under \"{}\" {} ({}); kept it under \"{}\"{} and {}", saveKey,
                   readable ? "could be read only in part" : "cannot be read", reason, key,
                   flushed ? "" : " (not yet flushed to disk)",
                   readable ? "went on with what could be read" : "started a new game");
}

}  // namespace

GameState& GameStateManager::GameState() {
  if (!gLive) {
    // Set before the update runs: the update reads and may replace the live tree.
    gLive = LoadGameState();
    SaveUpdater::TryUpdateSave();
    TryCreateAutoSaveController();
  }
  return *gLive;
}

bool GameStateManager::IsLoaded() { return gLive != nullptr; }

std::unique_ptr<GameState> GameStateManager::LoadGameState() {
  engine::Preferences* store = SaveManager::Store();
  const std::string key(SaveManager::GameStateSaveKey);
  if (store == nullptr) {
    engine::LogWarning("Saved game: no preferences store; playing on a new game that will not be saved");
    return std::make_unique<::varnok::GameState>();
  }
  if (!store->HasKey(key)) return std::make_unique<::varnok::GameState>();

  const std::string text = store->GetString(key);
  std::string reason;
  int ignored = 0;
  std::unique_ptr<::varnok::GameState> state = ParseGameState(text, &reason, &ignored);
  if (!state) {
    KeepDocumentAside(*store, text, reason, nullptr);
    return std::make_unique<::varnok::GameState>();
  }
  // Whatever was left out would be gone at the next save; the player keeps it in the copy.
  if (ignored > 0)
    KeepDocumentAside(*store, text, fmt::format("{} value{} left out, see the warnings above", ignored,
                                                ignored == 1 ? "" : "s"),
                      state.get());
  return state;
}

void GameStateManager::ForceGameState(::varnok::GameState state) {
  // Assigned in place: references to the live tree stay valid.
  if (gLive) *gLive = std::move(state);
  else gLive = std::make_unique<::varnok::GameState>(std::move(state));
  SaveManager::SaveGameState();
}

void GameStateManager::TryCreateAutoSaveController() {
  engine::Engine* engine = engine::Engine::Current();
  if (engine == nullptr) return;  // a tool reading the save without a scene: nothing autosaves
  if (engine->scene().FindObjectOfType<AutoSaveController>(/*includeInactive=*/true) != nullptr) return;
  engine->scene().CreateObject("~AutoSaveController")->AddComponent<AutoSaveController>();
}

void GameStateManager::Unload() { gLive.reset(); }

}  // namespace varnok
