#pragma once
// A reward bubble that flies over the battle once, at a time drawn from a window of the
// battle clock, and lives for `lifeTime` seconds.
#include "game/battle/flow/TRewardData.h"

namespace varnok {

struct FlyButtonData {
  TRewardData reward;
  float timeMin = 0;
  float timeMax = 0;
  float lifeTime = 0;
  float _timeSpawn = 0;

  // Drawn from [timeMin, timeMax] on the first read and kept.
  float TimeSpawn();
  TRewardData ToReward() const { return reward; }
};

}  // namespace varnok
