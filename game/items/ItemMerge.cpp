/*
 * Turns full groups of equal items into one item of the next rarity. TryGetSuitableItems sorts the
 * saved items into buckets, MergeAll feeds the full ones to Merge and regroups until a pass has
 * nothing to merge, and Merge validates its input before it touches the save. The saved list
 * behind ItemStateManager is the shared state, so buckets describe it only as it was when they
 * were built.
 */
#include "game/items/ItemMerge.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "game/items/ItemStateManager.h"

namespace varnok {

namespace {

// Why `items` cannot merge; null when they can.
const char* RefuseReason(const std::vector<Item>& items, int itemsForMerge) {
  if (itemsForMerge < 2) return "fewer than two items per merge";
  if (static_cast<int>(items.size()) != itemsForMerge) return "not the number of items a merge takes";
  const MergeKey key = items.front().GetMergeKey();
  for (size_t i = 0; i < items.size(); ++i) {
    const Item& item = items[i];
    if (!ItemStateManager::Contains(item.StatePtr().get())) return "an item that is no longer owned";
    // Compares record pointers with the earlier items only, which covers each pair once. Two
    // separate items of equal kind and rarity pass; one record listed twice does not.
    for (size_t j = 0; j < i; ++j)
      if (items[j].StatePtr() == item.StatePtr()) return "the same item twice";
    if (!(item.GetMergeKey() == key)) return "items of different kinds or rarities";
    if (!item.CanMerge()) return "an item at its highest rarity";
  }
  // Merge dereferences this pointer without a further check, so a null must be refused here.
  if (items.front().NextRarityData() == nullptr) return "no rarity above";
  return nullptr;
}

}  // namespace

std::shared_ptr<ItemState> ItemMerge::Merge(const std::vector<Item>& items, int itemsForMerge) {
  if (items.empty()) {
    engine::LogError("Merge refused: no items");
    return nullptr;
  }
  // Validation is complete before the first record is removed, so a refusal leaves the save as it
  // was.
  if (const char* reason = RefuseReason(items, itemsForMerge)) {
    engine::LogError("Merge of {} x {} ({}) refused: {}", items.size(), items.front().Info().Id,
                     items.front().RarityData().Id, reason);
    return nullptr;
  }
  // Kept before the records go: the product is made from the first item's kind and the
  // rarity above its own.
  const std::shared_ptr<const ItemInfo> info = items.front().InfoPtr();
  const ItemRarityData& next = *items.front().NextRarityData();
  for (const Item& item : items) {
    // Recycle comes first, while the record is still in the save; it queues the refund of what was
    // spent on upgrades.
    item.Recycle();
    ItemStateManager::RemoveFromSave(item.StatePtr().get());
  }
  return ItemStateManager::CreateAndAddToSave(*info, next);
}

// Seven mergeable items of one key with three per merge give buckets of 3, 3 and 1, and the result
// is true. Two items give one bucket of 2 and false, though the group is still listed.
bool ItemMerge::TryGetSuitableItems(int itemsForMerge, std::vector<MergeGroup>& groups) {
  groups.clear();
  if (itemsForMerge < 1) return false;
  bool full = false;
  for (Item& item : ItemStateManager::AllItems()) {
    if (!item.CanMerge()) continue;
    // Taken before the item is moved into its bucket, as the key is needed to find the group.
    const MergeKey key = item.GetMergeKey();
    auto group = std::find_if(groups.begin(), groups.end(), [&key](const MergeGroup& g) { return g.key == key; });
    if (group == groups.end()) group = groups.insert(groups.end(), MergeGroup{key, {}});
    // Buckets fill in order, so only the last one of a group can have room.
    auto bucket = std::find_if(group->buckets.begin(), group->buckets.end(),
                               [itemsForMerge](const auto& b) { return static_cast<int>(b.size()) < itemsForMerge; });
    if (bucket == group->buckets.end()) bucket = group->buckets.emplace(group->buckets.end());
    bucket->push_back(std::move(item));
    full = full || static_cast<int>(bucket->size()) == itemsForMerge;
  }
  return full;
}

std::vector<std::shared_ptr<ItemState>> ItemMerge::MergeAll(int itemsForMerge) {
  std::vector<std::shared_ptr<ItemState>> results;
  // Each merge takes itemsForMerge - 1 items net, so with at least two per merge the
  // passes end; with fewer Merge refuses and nothing is merged.
  if (itemsForMerge < 2) return results;
  std::vector<MergeGroup> groups;
  // Nine equal items with three per merge become three products in the first pass. If those can
  // still merge, the second pass turns them into one, and only that one is returned.
  while (TryGetSuitableItems(itemsForMerge, groups)) {
    bool merged = false;
    for (const MergeGroup& group : groups) {
      for (const std::vector<Item>& bucket : group.buckets) {
        if (static_cast<int>(bucket.size()) != itemsForMerge) continue;
        std::shared_ptr<ItemState> product = Merge(bucket, itemsForMerge);
        if (product == nullptr) continue;
        merged = true;
        // A product of an earlier pass may be a source now; its record has left the save and must
        // not be reported as a result.
        for (const Item& consumed : bucket) std::erase(results, consumed.StatePtr());
        results.push_back(std::move(product));
      }
    }
    // When every full bucket was refused nothing has changed, so regrouping would find the same
    // buckets and loop forever.
    if (!merged) break;
  }
  return results;
}

}  // namespace varnok
