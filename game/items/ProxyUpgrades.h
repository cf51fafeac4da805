#pragma once
// The two bought levels of an upgrade row: the lobby level, kept for good in the saved
// game, and the battle level of the running battle (0 between battles).
#include "game/items/UpgradeData.h"

namespace varnok {

struct ProxyUpgrades {
  static int GetStaticIndex(const UpgradeData& data);
  static int GetSessionIndex(const UpgradeData& data);
};

}  // namespace varnok
