#pragma once
// Recycling gives back everything spent on an item's upgrade levels. Refunds are queued
// first and paid together once the whole operation is over, so merging three items pays
// one sum; every caller that recycles collects the queue right after, which leaves it
// empty between operations.
#include <vector>

#include "game/items/ItemRarityConfig.h"
#include "game/items/ItemSlotType.h"

namespace varnok {

class CurrencyHolder;

// One queued refund: Meta and tokens of one slot.
struct RecycleReward {
  RarityCost Cost;
  ::varnok::ItemSlotType ItemSlotType = ::varnok::ItemSlotType::weapon;
};

class RecycleRewards {
 public:
  std::vector<RecycleReward> Rewards;  // in queuing order

  // Pays the whole queue into `wallet`: the summed Meta, then each slot's summed tokens in
  // the order the slots first appear. Refunds without tokens add nothing to any token.
  void GiveReward(CurrencyHolder& wallet) const;
  void Clear() { Rewards.clear(); }
};

class RecycleItemManager {
 public:
  static void AddRecycleReward(const RecycleReward& reward);
  // Pays the queue into the player's wallet and empties it.
  static void CollectRecycleReward();
  static const RecycleRewards& Queue();

 private:
  static RecycleRewards& Rewards();
};

}  // namespace varnok
