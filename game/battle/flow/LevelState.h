#pragma once
// The battle phase of a level.
#include <cstdint>

namespace varnok {

enum class LevelState : int32_t {
  None = 0,
  DefaultStage = 1,  // the clock runs and enemies spawn
  BossStage = 2,     // a boss is out: clock and spawning stopped
  WinWave = 3,       // a wave is won; its routine runs
  WinLevel = 4,
  Lose = 5,
};

}  // namespace varnok
