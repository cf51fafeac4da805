#pragma once
// The stat upgrades as the game uses them: buying lobby levels with Meta and battle levels
// with Core, unlocking rows, and rebuilding the hero's whole stat set from the upgrades,
// the battle's perk entries and the equipped items. One manager for the run
// (Facade.UM); its events run their subscribers synchronously, in subscription order.
//
// Every purchase checks its price inside the purchase, so a double press or a stale
// button can never grant a level for less than its price or drive a currency negative.
#include <vector>

#include "engine/core/Event.h"
#include "game/battle/flow/BattleScreens.h"
#include "game/core/Stats.h"
#include "game/items/UpgradeData.h"
#include "game/services/AnalyticsReadings.h"

namespace varnok {

class UpgradeManager {
 public:
  static UpgradeManager& Instance();

  engine::Event<> OnHeroStatsUpdated;
  engine::Event<> OnUnlockUpgrade;
  engine::Event<> OnSessionUpgrade;
  engine::Event<> OnStaticUpgrade;

  // Unlocked on start, or unlocked in the saved game.
  bool IsUpgradeUnlocked(const UpgradeData& data) const;

  // One lobby level for its Meta price. False, and nothing changed, when the wallet does
  // not hold the price.
  bool StaticUpgrade(const UpgradeData& data);
  // One battle level, for its Core price unless `isFree`. False, and nothing changed,
  // without a running battle or when the battle's Core is short of the price.
  bool SessionUpgrade(const UpgradeData& data, bool isFree);
  void UnlockUpgrade(const UpgradeData& data);

  // Some unlocked row's next price is affordable (a row at its cap counts too).
  bool CanAnyUpgrade(bool isStatic) const;

  // Rebuilds the running battle's hero's stats, keeping its health fraction when MaxHp
  // changes; then OnHeroStatsUpdated. Logs and does nothing without a hero.
  void CalculateHeroStats();
  // The set CalculateHeroStats gives the hero: upgrades, then `perkStats`, then the
  // equipped items, then MaxHp, RegenHp, BonusDamage and AttackSpeed each × (1 + own
  // multiplier).
  Stats BuildHeroStats(const std::vector<StatData>& perkStats) const;

  // The row's value at lobby + battle level, capped; 0 without a row.
  float GetTotalValue(StatType type) const;
  // 0 without a row, or for a locked row that does not count while locked.
  float GetTotalValueIfUnlocked(StatType type) const;
  // The sum of the current stats of every equipped item, in saved order.
  Stats GetEquippedItemStats() const;

  // The unlocked rows of a battle panel group, in group order.
  std::vector<const UpgradeData*> UnlockedRows(UpgradeGroup group) const;

  // The levels analytics reports.
  StatUpgradeLevels LobbyLevels() const;
  StatUpgradeLevels BattleLevels() const;
  FreeUpgradeLevels FreeBattleLevels() const;
};

}  // namespace varnok
