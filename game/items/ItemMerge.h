#pragma once
// Merging: a number of items of one kind and one rarity (three by default) become one item
// of that kind at the next rarity. The consumed items' upgrade spends are queued as refunds
// (RecycleItemManager), which the caller pays once its operation is over. Equipped items
// merge too; the product is new, unequipped and at level 0.
//
// A merge checks its own input, whoever calls it: exactly `itemsForMerge` distinct records,
// all still saved, all of one kind and rarity, all below their highest rarity. A stale or
// doubled selection is refused whole, so no item is ever made without consuming its sources.
#include <memory>
#include <vector>

#include "game/core/GameState.h"
#include "game/items/Item.h"

namespace varnok {

// The mergeable items of one kind and rarity, cut into buckets of at most itemsForMerge in
// saved order.
struct MergeGroup {
  MergeKey key;
  std::vector<std::vector<Item>> buckets;
};

class ItemMerge {
 public:
  static constexpr int kDefaultItemsForMerge = 3;

  // The product's record, appended to the saved list; null (logged, nothing changed) when
  // the input fails the checks above.
  static std::shared_ptr<ItemState> Merge(const std::vector<Item>& items, int itemsForMerge);

  // Groups the mergeable saved items by kind and rarity, groups in order of first
  // appearance; true when some bucket is full.
  static bool TryGetSuitableItems(int itemsForMerge, std::vector<MergeGroup>& groups);

  // Merges every full bucket, pass after pass, until none is left: products that make a
  // full bucket again merge in a later pass. The records of the products that survive.
  static std::vector<std::shared_ptr<ItemState>> MergeAll(int itemsForMerge);
};

}  // namespace varnok
