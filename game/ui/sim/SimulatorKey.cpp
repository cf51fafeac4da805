/*
 * Checks one key every frame and uses it to build or destroy the simulator scene. The reference to
 * the built object doubles as the open state.
 */
#include "game/ui/sim/SimulatorKey.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/templates/Template.h"
#include "game/ui/sim/SimMain.h"

namespace varnok {

void SimulatorKey::Update() {
  if (engine::Input::GetKeyDown(key)) Toggle();
}

void SimulatorKey::Toggle() {
  if (engine::GameObject* tool = open_.get()) {
    const auto* sim = tool->GetComponentInChildren<SimMain>(true);
    // Only a running simulation blocks closing; a tool without a SimMain closes at once.
    if (sim != nullptr && sim->Running()) {
      engine::LogInfo("The simulator keeps running; close it once its report is out");
      return;
    }
    engine::Destroy(tool);
    open_ = nullptr;
    return;
  }
  open_ = engine::Instantiate(scene);
  if (open_.get() == nullptr) engine::LogError("The simulator scene \"{}\" could not be built", scene);
}

}  // namespace varnok
