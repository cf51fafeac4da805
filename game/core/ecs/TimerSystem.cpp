/*
 * Subtracts the frame time from each running lifetime and timer and tags the entities whose value
 * has run out.
 */
#include "game/core/ecs/TimerSystem.h"

#include "engine/core/Time.h"

namespace varnok {

void TimerSystem::Run(engine::ecs::EcsSystems& /*systems*/) {
  const float dt = engine::Time::deltaTime();
  for (int e : lifeTimes) {
    float& left = lifeTimePool->Get(e).value;
    left -= dt;
    // The filter excludes entities already tagged, so a tag is not added twice.
    if (left <= kRunOut) destroyPool->Add(e);
  }
  for (int e : timers) {
    float& left = timerPool->Get(e).value;
    left -= dt;
    if (left <= kRunOut) timerDonePool->Add(e);
  }
}

}  // namespace varnok
