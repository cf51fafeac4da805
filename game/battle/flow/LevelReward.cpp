#include "game/battle/flow/LevelReward.h"

#include <algorithm>

#include "game/core/GameState.h"

namespace varnok {

bool LevelReward::IsOpen(const GameState& state) const {
  const auto& open = state.LevelsState.LevelReward_Open;
  return std::find(open.begin(), open.end(), id) != open.end();
}

bool LevelReward::IsTaken(const GameState& state) const {
  const auto& taken = state.LevelsState.LevelReward_Taken;
  return std::find(taken.begin(), taken.end(), id) != taken.end();
}

}  // namespace varnok
