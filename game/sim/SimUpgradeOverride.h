#pragma once
// A start-upgrade row written as text, the way a designer names it on the simulator's
// command line: "BonusDamage=4" sets that stat's start level (what the player bought in
// the lobby), "BonusDamage=4:0.6" also its share of the battle's coins, "Range=-1" locks
// it. A stat without a row gets one, with the share 1 unless one is given.
#include <string_view>
#include <vector>

#include "game/sim/SimBattle.h"

namespace varnok {

// Applies `text` to `rows`, changing the stat's last row; throws std::invalid_argument
// naming what is wrong.
void ApplyUpgradeOverride(std::vector<SimUpgrades>& rows, std::string_view text);

}  // namespace varnok
