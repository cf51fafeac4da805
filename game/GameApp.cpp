#include "game/GameApp.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/templates/Template.h"
#include "game/GameModule.h"
#include "game/battle/flow/AssetsManager.h"
#include "game/items/ItemServices.h"
#include "game/core/AutoSaveController.h"
#include "game/core/GameStateManager.h"
#include "game/core/SaveManager.h"

namespace varnok {

namespace {
GameApp* gCurrent = nullptr;
}  // namespace

GameApp* GameApp::Current() { return gCurrent; }

GameApp::~GameApp() {
  Shutdown();
  engine_.reset();
  GameStateManager::Unload();
  if (engine::TemplateDatabase() == &assets_) engine::SetTemplateDatabase(nullptr);
  if (gCurrent == this) gCurrent = nullptr;
}

bool GameApp::Boot(const GameOptions& options) {
  RegisterGameTypes();
  // The saved tree is process-wide: a second boot (tests) must not see the last one's.
  GameStateManager::Unload();

  // Everything is validated before anything is written: invalid assets leave the saved
  // progress untouched.
  assets_.LoadDirectory(options.assetsDir);
  std::vector<engine::AssetError> errors = assets_.Errors();
  for (auto& e : engine::ValidateTemplates(assets_)) errors.push_back(std::move(e));
  if (!assets_.Has(options.mainScene))
    errors.push_back({options.mainScene + ".json", "", "the main scene template", "no such asset"});
  if (!errors.empty()) {
    errorReport_.clear();
    for (const auto& e : errors) errorReport_ += e.ToString() + "\n";
    bootFailure_ = BootFailure::Assets;
    return false;
  }
  engine::SetTemplateDatabase(&assets_);

  engine::EngineOptions eo;
  eo.clock = options.clock;
  eo.calendar = options.calendar;
  engine_ = std::make_unique<engine::Engine>(eo);

  const std::filesystem::path dataDir =
      options.dataDir.empty() ? engine::Preferences::DefaultDataDir() : options.dataDir;
  prefs_ = std::make_unique<engine::Preferences>(dataDir, "prefs.json", &engine_->calendar());
  prefs_->SetReadOnly(options.readOnlyPrefs);
  const bool writes = !options.readOnlyPrefs;
  if (const std::string why = prefs_->CheckDataDir(writes); !why.empty()) {
    errorReport_ = fmt::format("The data folder {} cannot be {}: {}.\n", dataDir.string(),
                               writes ? "written to" : "read", why);
    if (writes) errorReport_ += "The game would lose all progress; choose a folder it can write with --data-dir.\n";
    bootFailure_ = BootFailure::DataDir;
    prefs_.reset();  // nothing may be written into it
    return false;
  }
  if (prefs_->Load() == engine::Preferences::LoadResult::Failed && writes) {
    errorReport_ = fmt::format("The saved progress {} cannot be read ({}) and cannot be moved aside, so the "
                               "game could never save over it. Move it away yourself to start afresh.\n",
                               prefs_->FilePath().string(), prefs_->LoadError());
    bootFailure_ = BootFailure::DataDir;
    prefs_.reset();  // nothing may be written into it
    return false;
  }

  const uint32_t seed =
      options.seedGiven ? options.seed : static_cast<uint32_t>(engine_->calendar().LocalTicks() & 0xffffffffu);
  engine::Random::InitState(seed);
  gCurrent = this;

  // The settings hand the currency table and the start values to the wallet; the main
  // scene's counters read them as they wake.
  AssetsManager::Settings();
  // Hero stats, item perks and free upgrades reach the battle through these hooks.
  InstallItemServices();

  if (engine::Instantiate(options.mainScene) == nullptr) {
    errorReport_ = "The main scene \"" + options.mainScene + "\" could not be built.\n";
    bootFailure_ = BootFailure::Assets;
    return false;
  }
  GameStateManager::GameState();
  GameStateManager::TryCreateAutoSaveController();
  AutoSaveController::OnSceneLoaded();
  engine::LogInfo("Varnok started (seed {}, data in {})", seed, dataDir.string());
  return true;
}

bool GameApp::SaveAndShutdown() {
  const bool saved = !shutDown_ && engine_ && SaveManager::SaveNow();
  Shutdown();
  return saved;
}

void GameApp::Shutdown() {
  if (shutDown_ || !engine_) return;
  shutDown_ = true;
  engine_->Quit();
  if (prefs_) prefs_->Save();
}

}  // namespace varnok
