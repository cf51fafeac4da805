#pragma once
// What the game flow asks of the systems around a battle that live elsewhere: the stat
// upgrades (the hero's stats, free battle upgrades, the upgrade levels analytics report),
// the perks of equipped items, and what the developer keys grant. Each system installs its
// part; a part not installed does nothing, so the hero keeps the stats of its template.
#include <functional>
#include <string>

#include "game/battle/flow/BattleScreens.h"
#include "game/services/AnalyticsReadings.h"

namespace varnok {

struct BattleServices {
  // Recomputes the hero's stats from the upgrades, the taken perks and the items.
  std::function<void()> CalculateHeroStats;
  // Raises the upgrade manager's OnSessionUpgrade event.
  std::function<void()> RaiseSessionUpgrade;
  // The unlocked battle upgrades of a group, and buying the one at `index` for free; the
  // latter returns the upgrade's display name.
  std::function<int(UpgradeGroup)> UnlockedBattleUpgradeCount;
  std::function<std::string(UpgradeGroup, int index)> BuyFreeBattleUpgrade;
  // The upgrade levels analytics report.
  std::function<StatUpgradeLevels()> LobbyUpgradeLevels;
  std::function<StatUpgradeLevels()> BattleUpgradeLevels;
  std::function<FreeUpgradeLevels()> FreeBattleUpgradeLevels;
  // Creates the perks of the equipped items for the battle, and clears them at its end.
  std::function<void()> AddItemPerks;
  std::function<void()> ClearItemPerks;
  // One new owned item of every item definition, for the developer key I.
  std::function<void()> GiveEveryItem;

  // The installed parts (every one unset until installed).
  static BattleServices& Current();
};

}  // namespace varnok
