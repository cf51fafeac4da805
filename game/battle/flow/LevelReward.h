#pragma once
// A reward a level opens once a battle of it ends with the clock at or past `time`; the
// level reward line grants it later.
#include <string>
#include <vector>

#include "game/battle/flow/TRewardData.h"

namespace engine {
struct RawAsset;
}  // namespace engine

namespace varnok {

struct GameState;

struct LevelReward {
  std::string id;
  float time = 0;  // seconds of battle time
  std::string title;
  std::vector<TRewardData> rewards;

  bool IsOpen(const GameState& state) const;
  bool IsTaken(const GameState& state) const;

  // The rewards of the Level on a level template, in its order; none without one.
  static std::vector<LevelReward> OfTemplate(const engine::RawAsset& levelTemplate);
};

}  // namespace varnok
