#pragma once
// Hands the game-flow manager what it asks of the items and upgrades during a battle: the
// hero's stat rebuild, the battle upgrade event, free battle upgrades by group, the upgrade
// levels analytics reports, and the item perks of a level's start and stop.
namespace varnok {

void InstallItemServices();

}  // namespace varnok
