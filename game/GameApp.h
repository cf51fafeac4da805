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
  // Why Boot refused to start the game.
  enum class BootFailure {
    None,
    Assets,   // the assets are invalid, or the main scene cannot be built
    DataDir,  // the data folder cannot hold the saved progress
  };

  GameApp() = default;
  ~GameApp();
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;

  // The running game, for game code that needs the assets or the preferences.
  static GameApp* Current();

  // False when the assets are invalid or the main scene cannot be built (`errorReport()`
  // then lists every problem and nothing was written), or when the data folder cannot be
  // written, or its saved progress can be neither read nor moved aside: a game that could
  // never save would lose all the progress of its session. A tool with read-only
  // preferences only needs the folder to be a folder when it exists.
  bool Boot(const GameOptions& options);
  const std::string& errorReport() const { return errorReport_; }
  BootFailure bootFailure() const { return bootFailure_; }

  engine::Engine& engine() { return *engine_; }
  engine::AssetDatabase& assets() { return assets_; }
  engine::Preferences& prefs() { return *prefs_; }

  void Frame() { engine_->Frame(); }
  void Step(float dt) { engine_->Step(dt); }
  // The application quit: OnApplicationQuit everywhere (the autosave), then a flush.
  void Shutdown();
  // The process is about to end without a normal quit (its window was taken away): the
  // saved game is written at once, whatever the autosave's pacing, then Shutdown runs.
  // Whether the saved game was written.
  bool SaveAndShutdown();

 private:
  engine::AssetDatabase assets_;
  std::unique_ptr<engine::Preferences> prefs_;
  std::unique_ptr<engine::Engine> engine_;
  std::string errorReport_;
  BootFailure bootFailure_ = BootFailure::None;
  bool shutDown_ = false;
};

}  // namespace varnok
