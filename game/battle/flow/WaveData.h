#pragma once
// One wave of a level: how long it lasts on the battle clock, what it pays when it (or
// the level) is won, and its picture on the progress bar.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/battle/flow/DataWithId.h"
#include "game/battle/flow/TRewardData.h"

namespace varnok {

struct WaveData : DataWithId {
  float Duration = 0;        // seconds of battle time
  std::string RewardIds;     // import only
  std::string RewardCounts;  // import only
  // Currency records paid into the battle's Meta when the wave or the level is won.
  std::vector<TRewardData> Rewards;
  std::shared_ptr<engine::Sprite> Icon;
  std::string IconPath;  // import only
};

// The imported wave table; not read while the game runs.
struct WavesConfig {
  std::vector<std::shared_ptr<WaveData>> Waves;
};

}  // namespace varnok
