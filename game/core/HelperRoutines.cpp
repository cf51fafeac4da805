#include "game/core/HelperRoutines.h"

#include <utility>

#include "engine/core/Time.h"

namespace varnok::Helper {

namespace {

// Each step reports elapsed / time, then counts the frame it is in before waiting for the
// next, so frames of 0.25 s over 1 s report 0, 0.25, 0.5, 0.75 and 1.
engine::Routine Progress(float time, std::function<void(float)> func, float (*frameTime)()) {
  float elapsed = 0;
  while (elapsed < time) {
    if (func) func(elapsed / time);
    elapsed += frameTime();
    co_await engine::WaitForFrame();
  }
  if (func) func(1.0f);
}

}  // namespace

engine::Routine Crt(float time, std::function<void(float)> func) {
  return Progress(time, std::move(func), &engine::Time::deltaTime);
}

engine::Routine CrtRT(float time, std::function<void(float)> func) {
  return Progress(time, std::move(func), &engine::Time::unscaledDeltaTime);
}

}  // namespace varnok::Helper
