#pragma once
// What a designer changes of a simulator run on its command line, written as text:
//  - a start-upgrade row: "BonusDamage=4" sets that stat's start level (what the player
//    bought in the lobby), "BonusDamage=4:0.6" also its share of the battle's coins,
//    "Range=-1" locks it. A stat without a row gets one, with the share 1 unless given.
//  - a base stat of the hero (what its items give): "MaxHp=20"; 0 takes it away.
#include <string_view>
#include <vector>

#include "game/sim/SimBattle.h"

namespace varnok {

// Applies `text` to `rows`, changing the stat's last row; throws std::invalid_argument
// naming what is wrong.
void ApplyUpgradeOverride(std::vector<SimUpgrades>& rows, std::string_view text);

// Applies `text` to `stats`: the stat's entries give way to one with the value (none for
// 0); throws std::invalid_argument naming what is wrong.
void ApplyHeroStatOverride(std::vector<StatData>& stats, std::string_view text);

}  // namespace varnok
