/*
 * Plans batches of currency alone: items stays empty, so Open skips the lobby refresh, and the
 * counters stay zero, which the base StoreCounters ignores.
 */
#include "game/shop/chests/Shop_ChestParts.h"

#include <limits>

#include "game/core/Facade.h"
#include "game/shop/chests/Shop_Chest_InfoPanel.h"
#include "game/shop/rewards/RewardRecord.h"

namespace varnok {

const KeyChestKind& Shop_ChestParts::Kind() const {
  // "Open all" takes every key part there is.
  static const KeyChestKind kind{"KeyPart", "Shop_ChestPart", &ShopState::ChestPartOpenLeft, &ShopState::LastChestPartAD,
                                 std::numeric_limits<int>::max()};
  return kind;
}

std::optional<Shop_Chest::Plan> Shop_ChestParts::MakePlan(int count) {
  Plan plan;
  for (int i = 0; i < count; ++i) {
    // Each chest's draws are appended before the next call, so with a count of 3 the third call
    // receives what the first two gave.
    std::vector<TRewardData> drawn = UnpackRandomCurrency(drop, plan.currencies, drop.count);
    plan.currencies.insert(plan.currencies.end(), drawn.begin(), drawn.end());
  }
  return plan;
}

void Shop_ChestParts::SetupInfoPanel() {
  if (Shop_Chest_InfoPanel* panel = infoPanel.get()) panel->Setup(drop);
}

}  // namespace varnok
