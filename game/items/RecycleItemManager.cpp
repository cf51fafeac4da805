/*
 * Queues the rewards of recycled items and pays them out together. AddRecycleReward only stores;
 * nothing reaches the wallet until CollectRecycleReward runs.
 */
#include "game/items/RecycleItemManager.h"

#include <utility>

#include "game/core/CurrencyHolder.h"
#include "game/core/GameConstants.h"
#include "game/core/PlayerHolder.h"
#include "game/core/Saturate.h"

namespace varnok {

// Sums first so the wallet gets one Add per currency: two weapons worth 10 and 5 tokens make a
// single Add of 15. Saturating sums stop a large queue from overflowing int.
void RecycleRewards::GiveReward(CurrencyHolder& wallet) const {
  int gems = 0;
  std::vector<std::pair<ItemSlotType, int>> tokens;
  for (const RecycleReward& reward : Rewards) {
    gems = SaturatingAdd(gems, reward.Cost.Gems);
    // Gems are already counted by now, so a reward without tokens still pays them.
    if (reward.Cost.TokensCount <= 0) continue;
    auto slot = tokens.begin();
    while (slot != tokens.end() && slot->first != reward.ItemSlotType) ++slot;
    if (slot == tokens.end()) tokens.emplace_back(reward.ItemSlotType, reward.Cost.TokensCount);
    else slot->second = SaturatingAdd(slot->second, reward.Cost.TokensCount);
  }
  wallet.Add(std::string(GameConstants::CurrencyMeta), gems);
  for (const auto& [slot, count] : tokens) wallet.Add(GameConvert::SlotToCurrency(slot), count);
}

RecycleRewards& RecycleItemManager::Rewards() {
  static RecycleRewards rewards;
  return rewards;
}

void RecycleItemManager::AddRecycleReward(const RecycleReward& reward) { Rewards().Rewards.push_back(reward); }

// Clearing after the payout keeps a second call from paying the same rewards again.
void RecycleItemManager::CollectRecycleReward() {
  RecycleRewards& queue = Rewards();
  queue.GiveReward(PlayerHolder::Instance().CurrencyHolder());
  queue.Clear();
}

const RecycleRewards& RecycleItemManager::Queue() { return Rewards(); }

}  // namespace varnok
