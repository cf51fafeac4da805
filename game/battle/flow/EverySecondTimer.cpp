/*
 * Adds up frame times towards each tick; a 2.5 s frame ticks once and leaves 1.5 over.
 */
#include "game/battle/flow/EverySecondTimer.h"

namespace varnok {

void EverySecondTimer::DoUpdate(float deltaTime) {
  currentTime += deltaTime;
  if (currentTime >= 1) {
    currentTime -= 1;
    OnEverySecond();
  }
}

}  // namespace varnok
