/*
 * Picks one group's stats from the button table, building a new list per call.
 */
#include "game/items/UpgradeButtons.h"

namespace varnok {

std::vector<StatType> UpgradeGroupTypes(UpgradeGroup group) {
  std::vector<StatType> types;
  for (const UpgradeButtonSlot& slot : kUpgradeButtons)
    if (slot.group == group) types.push_back(slot.type);
  return types;
}

}  // namespace varnok
