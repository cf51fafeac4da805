/*
 * Turns the player's progress and the day's claim stage into one entry of the crystal table.
 * ShopStage picks the row and Button reads the entry in it, answering null where the table has
 * none.
 */
#include "game/shop/config/ShopConfig.h"

#include <algorithm>

namespace varnok {

int ShopConfig::ShopStage(int levelsWon) const {
  // An empty table makes this -1, and the outer max then turns the result into 0, for which Button
  // finds no row and returns null. With four stages, 2 wins give stage 2 and 9 wins give stage 3.
  const int last = static_cast<int>(ShopMetaForHardData.stages.size()) - 1;
  return std::max(0, std::min(levelsWon, last));
}

const ButtonData* ShopConfig::Button(int shopStage, int claimStage, int button) const {
  const auto& stages = ShopMetaForHardData.stages;
  if (shopStage < 0 || shopStage >= static_cast<int>(stages.size())) return nullptr;
  const auto& claims = stages[static_cast<size_t>(shopStage)].GameStages;
  if (claims.empty()) return nullptr;
  // A saved claim stage from an older rule or a hand-edited save still reads a real entry.
  const int claim = std::clamp(claimStage, 0, static_cast<int>(claims.size()) - 1);
  const auto& buttons = claims[static_cast<size_t>(claim)].ButtonStages;
  if (button < 0 || button >= static_cast<int>(buttons.size())) return nullptr;
  return &buttons[static_cast<size_t>(button)];
}

int ShopConfig::ButtonCount() const {
  const auto& stages = ShopMetaForHardData.stages;
  if (stages.empty() || stages.front().GameStages.empty()) return 0;
  return static_cast<int>(stages.front().GameStages.front().ButtonStages.size());
}

}  // namespace varnok
