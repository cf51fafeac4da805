#pragma once
// A once-a-second ticker driven by the game-flow manager's frame step: however long a
// frame is, it ticks at most once in it.
#include "engine/core/Event.h"

namespace varnok {

class EverySecondTimer {
 public:
  float currentTime = 0;
  engine::Event<> EveryOneSecond;

  void DoUpdate(float deltaTime);
  void OnEverySecond() { EveryOneSecond.Invoke(); }
};

}  // namespace varnok
