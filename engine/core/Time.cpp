#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

namespace {
// Read when no engine runs (a unit test of plain game code): time stands still.
TimeState& State() {
  static TimeState idle;
  Engine* e = Engine::Current();
  return e ? e->time() : idle;
}
}  // namespace

float Time::deltaTime() {
  const TimeState& t = State();
  return t.inFixedStep ? t.fixedDeltaTime * t.timeScale : t.deltaTime;
}
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::timeScale() { return State().timeScale; }
void Time::SetTimeScale(float scale) { State().timeScale = std::max(0.0f, scale); }
double Time::time() { return State().time; }
double Time::unscaledTime() { return State().unscaledTime; }
double Time::realtimeSinceStartup() { return State().realtimeSinceStartup; }
uint64_t Time::frameCount() { return State().frameCount; }
float Time::fixedDeltaTime() { return State().fixedDeltaTime; }

}  // namespace engine
