/*
 * Answers the two questions asked of item sets, which perks a count of equipped items earns and
 * which set an id names, by plain scans in stored order.
 */
#include "game/items/ItemSetsConfig.h"

namespace varnok {

std::vector<std::shared_ptr<ItemPerkInfo>> ItemSetInfo::GetPerks(int n) const {
  std::vector<std::shared_ptr<ItemPerkInfo>> perks;
  // Thresholds add up: with counts 2, 4 and 6, n = 4 gives the first two perks.
  for (const Info& info : Data)
    if (info.count <= n) perks.push_back(info.perk);
  return perks;
}

const ItemSetInfo* ItemSetsConfig::operator[](std::string_view id) const {
  for (const ItemSetInfo& set : Sets)
    if (set.Id == id) return &set;
  return nullptr;
}

}  // namespace varnok
