/*
 * Describes the autosave controller, bounding its period at 1 second, the same floor Period()
 * applies when saving.
 */
#include "game/core/CoreStateTypes.h"

#include "engine/assets/TypeDescription.h"
#include "game/core/AutoSaveController.h"

namespace varnok {

void RegisterCoreStateTypes() {
  engine::Describe<AutoSaveController>("AutoSaveController")
      .Base<engine::Component>()
      .Field("autoSavePeriod", &AutoSaveController::autoSavePeriod).Min(1);
}

}  // namespace varnok
