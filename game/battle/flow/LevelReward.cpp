/*
 * Answers whether a reward is open or taken by looking its id up in the saved level state, and
 * reads the rewards straight from a level template's JSON without building the level.
 */
#include "game/battle/flow/LevelReward.h"

#include <algorithm>

#include "engine/assets/FieldCodec.h"
#include "engine/assets/RawAsset.h"
#include "engine/assets/ReadContext.h"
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

// Missing or malformed component lists give an empty result, and components without a type or
// rewards are skipped.
std::vector<LevelReward> LevelReward::OfTemplate(const engine::RawAsset& levelTemplate) {
  std::vector<LevelReward> all;
  const auto components = levelTemplate.json.find("components");
  if (components == levelTemplate.json.end() || !components->is_array()) return all;
  for (const engine::Json& component : *components) {
    const auto type = component.find("$type");
    if (type == component.end() || *type != "Level") continue;
    const auto rewards = component.find("rewards");
    if (rewards == component.end()) continue;
    // Each Level component is decoded into its own list and appended, so several keep their order
    // in the template.
    std::vector<LevelReward> levelRewards;
    engine::ReadContext ctx(levelTemplate.path);
    engine::FieldCodec<std::vector<LevelReward>>::Read(*rewards, levelRewards, ctx);
    all.insert(all.end(), levelRewards.begin(), levelRewards.end());
  }
  return all;
}

}  // namespace varnok
