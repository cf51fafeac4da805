/*
 * Looks a path up in the running engine's scene; without an engine nothing is found.
 */
#include "engine/templates/PathRef.h"

#include "engine/core/Engine.h"
#include "engine/core/ScenePath.h"

namespace engine::detail {

GameObject* FindInCurrentScene(const std::string& path) {
  Engine* engine = Engine::Current();
  return engine != nullptr ? FindByPath(engine->scene(), path) : nullptr;
}

}  // namespace engine::detail
