#include "game/core/AutoSaveController.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "game/core/GameStateManager.h"
#include "game/core/SaveManager.h"

namespace varnok {

namespace {

// The real times of the last save and of the last periodic save, kept with the engine so
// that a new engine (a new boot in the same process) starts counting from its own launch,
// and shared by every controller.
class AutoSaveClock final : public engine::EngineService {
 public:
  explicit AutoSaveClock(engine::Engine&) {}
  double lastSaveTime = 0;
  double lastPeriodicSaveTime = 0;
};

// Below this a period would write the disk every few frames.
constexpr float kShortestPeriod = 1;

}  // namespace

double AutoSaveController::TimeSinceLastSave() {
  engine::Engine* engine = engine::Engine::Current();
  if (engine == nullptr) return 0;
  return engine->time().unscaledTime - engine->Service<AutoSaveClock>().lastSaveTime;
}

bool AutoSaveController::CanAutoSave() { return TimeSinceLastSave() >= MinTimeBetweenSaves; }

void AutoSaveController::MarkSaved() {
  if (engine::Engine* engine = engine::Engine::Current())
    engine->Service<AutoSaveClock>().lastSaveTime = engine->time().unscaledTime;
}

bool AutoSaveController::TrySave(bool force) {
  if (!force && !CanAutoSave()) return false;
  if (!GameStateManager::IsLoaded()) return false;
  return SaveManager::SaveGameState();
}

void AutoSaveController::OnSceneLoaded() { TrySave(false); }

void AutoSaveController::OnEnable() { StartRoutine(PeriodicSave()); }

void AutoSaveController::OnApplicationFocus(bool focused) {
  if (!focused) TrySave(false);
}

void AutoSaveController::OnApplicationPause(bool paused) {
  if (paused) TrySave(false);
}

void AutoSaveController::OnApplicationQuit() { TrySave(false); }

float AutoSaveController::Period() {
  if (autoSavePeriod >= kShortestPeriod) return autoSavePeriod;
  if (!warnedShortPeriod_)
    engine::LogWarning("AutoSaveController: period {} s is too short; saving every {} s", autoSavePeriod, kShortestPeriod);
  warnedShortPeriod_ = true;
  return kShortestPeriod;
}

engine::Routine AutoSaveController::PeriodicSave() {
  while (true) {
    // The period is read on every frame of the wait, not once before it: the settings'
    // period reaches the controller after this routine has started.
    co_await engine::WaitUntil([this] {
      engine::Engine* engine = engine::Engine::Current();
      return engine != nullptr &&
             engine->time().unscaledTime - engine->Service<AutoSaveClock>().lastPeriodicSaveTime >= Period();
    });
    if (engine::Engine* engine = engine::Engine::Current())
      engine->Service<AutoSaveClock>().lastPeriodicSaveTime = engine->time().unscaledTime;
    TrySave(true);
  }
}

}  // namespace varnok
