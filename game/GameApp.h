#pragma once
// The game booted on the engine: loads and validates every asset, opens the saved
// preferences, seeds the generator and builds the main scene. The window, the headless
// runner and the test driver all start the game through this one path.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/prefs/Preferences.h"

namespace varnok {

struct GameOptions {
  std::filesystem::path assetsDir;
  std::filesystem::path dataDir;  // empty: the user's data directory
  uint32_t seed = 0;
  bool seedGiven = false;  // otherwise the seed comes from the calendar
  // Null: the wall clock and the system calendar (the window).
  std::shared_ptr<engine::Clock> clock;
  std::shared_ptr<engine::Calendar> calendar;
  std::string mainScene = "scenes/main";
  // Read the saved progress but never write it (tools).
  bool readOnlyPrefs = false;
};

class GameApp {
 public:
  GameApp() = default;
  ~GameApp();
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;

  // The running game, for game code that needs the assets or the preferences.
  static GameApp* Current();

  // False when the assets are invalid or the main scene cannot be built; `errorReport()`
  // then lists every problem and nothing was written.
  bool Boot(const GameOptions& options);
  const std::string& errorReport() const { return errorReport_; }

  engine::Engine& engine() { return *engine_; }
  engine::AssetDatabase& assets() { return assets_; }
  engine::Preferences& prefs() { return *prefs_; }

  void Frame() { engine_->Frame(); }
  void Step(float dt) { engine_->Step(dt); }
  // The application quit: OnApplicationQuit everywhere (the autosave), then a flush.
  void Shutdown();

 private:
  engine::AssetDatabase assets_;
  std::unique_ptr<engine::Preferences> prefs_;
  std::unique_ptr<engine::Engine> engine_;
  std::string errorReport_;
  bool shutDown_ = false;
};

}  // namespace varnok
