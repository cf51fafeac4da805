#include "game/core/AutoSaveController.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "game/core/GameStateManager.h"
#include "game/core/SaveManager.h"

namespace varnok {

namespace {

// The real time of the last save, kept with the engine so that a new engine (a new boot in
// the same process) starts counting from its own launch.
class AutoSaveClock final : public engine::EngineService {
 public:
  explicit AutoSaveClock(engine::Engine&) {}
  double lastSaveTime = 0;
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

engine::Routine AutoSaveController::PeriodicSave() {
  bool warned = false;
  while (true) {
    float period = autoSavePeriod;
    if (!(period >= kShortestPeriod)) {
      if (!warned)
        engine::LogWarning("AutoSaveController: period {} s is too short; saving every {} s", period, kShortestPeriod);
      warned = true;
      period = kShortestPeriod;
    }
    co_await engine::WaitForSecondsRealtime(period);
    TrySave(true);
  }
}

}  // namespace varnok
