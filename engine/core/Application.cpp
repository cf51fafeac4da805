/*
 * Forwards the frame rate setting to the current engine, so the value belongs to that engine and
 * ends with it.
 */
#include "engine/core/Application.h"

#include "engine/core/Engine.h"

namespace engine {

int Application::targetFrameRate() {
  const Engine* engine = Engine::Current();
  return engine != nullptr ? engine->targetFrameRate() : kDefaultFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
  if (Engine* engine = Engine::Current()) engine->SetTargetFrameRate(framesPerSecond);
}

}  // namespace engine
