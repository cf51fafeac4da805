/*
 * Draws the bubble's spawn time on demand; 0 marks it as not drawn.
 */
#include "game/battle/flow/FlyButtonData.h"

#include "engine/random/Random.h"

namespace varnok {

float FlyButtonData::TimeSpawn() {
  if (_timeSpawn == 0) _timeSpawn = engine::Random::Range(timeMin, timeMax);
  return _timeSpawn;
}

}  // namespace varnok
