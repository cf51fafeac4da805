#pragma once
// A headless engine with the saved game stored in a preferences file of its own, in a
// temporary directory, and no tree loaded yet.
#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/Preferences.h"
#include "game/core/GameStateJson.h"
#include "game/core/GameStateManager.h"
#include "game/core/SaveManager.h"
#include "tests/support/EngineFixture.h"

namespace varnok::test {

class SaveFixture : public EngineFixture {
 protected:
  SaveFixture() {
    static int counter = 0;
    dir = std::filesystem::temp_directory_path() / fmt::format("varnok-state-{}-{}", ::getpid(), ++counter);
    std::filesystem::remove_all(dir);
    Relaunch();
  }
  ~SaveFixture() override {
    GameStateManager::Unload();
    SaveManager::SetStore(nullptr);
    std::filesystem::remove_all(dir);
  }

  // What the next launch finds: the store read back from disk, and no tree in memory.
  void Relaunch() {
    GameStateManager::Unload();
    prefs = std::make_unique<engine::Preferences>(dir, "prefs.json", calendar.get());
    prefs->Load();
    SaveManager::SetStore(prefs.get());
  }

  // Stores `text` as the saved game, on disk.
  void StoreDocument(const std::string& text) {
    prefs->SetString(kKey, text);
    ASSERT_TRUE(prefs->Save());
  }

  // The saved game as written on disk; null when none is stored.
  std::unique_ptr<GameState> OnDisk() {
    engine::Preferences disk(dir, "prefs.json", calendar.get());
    disk.Load();
    if (!disk.HasKey(kKey)) return nullptr;
    return ParseGameState(disk.GetString(kKey));
  }

  std::string OnDiskString(const std::string& key) {
    engine::Preferences disk(dir, "prefs.json", calendar.get());
    disk.Load();
    return disk.GetString(key, "<none>");
  }

  const std::string kKey{SaveManager::GameStateSaveKey};
  std::filesystem::path dir;
  std::unique_ptr<engine::Preferences> prefs;
};

}  // namespace varnok::test
