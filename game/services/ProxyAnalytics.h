#pragma once
// The game's analytics vocabulary: one operation per game event. Each builds the event's
// property map in its fixed order from the readings it is given and hands it to the
// analytics controller, which forwards it or queues it until the services are up.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/services/AnalyticsReadings.h"
#include "game/services/AnalyticsValue.h"

namespace varnok {

class ProxyAnalytics {
 public:
  // The battle's result as reported: Win 0, Lose 1, Surrender 2.
  enum class RoundResult : int32_t { Win = 0, Lose = 1, Surrender = 2 };

  static void LevelStart(const ProgressReading& progress, double walletMeta, const StatUpgradeLevels& lobby);
  static void BattleTick(const BattleReading& battle);
  static void LevelEnd(RoundResult result, const BattleReading& battle);
  static void CoreLevelUp(const ProgressReading& progress);
  static void CorePerkPick(const ProgressReading& progress);
  static void CoreUpgrade(const StatUpgradeLevels& battle, const ProgressReading& progress, float battleTimer);
  static void MetaUpgrade(const StatUpgradeLevels& lobby);
  static void MetaUnlock(const std::string& name);
  static void TutorialStepCompleted(const std::string& name);
  static void OfferBuy(const std::string& name, const ProgressReading& progress, float timerRecord);
  static void RewardedVideoComplete(const std::string& placementName, int64_t time, const std::string& source,
                                    const std::string& itemId, double value);
  static void RewardedVideoShown(const std::string& placementName, const std::string& source,
                                 const std::string& itemId, double value);
  static void TimeFunnel(int timestamp);

  // The level number the events report.
  static int GetLevel(const ProgressReading& progress) { return progress.savedLevel + 1; }
  // The kept perk of each line (its highest level), bucketed by group text: buckets in order
  // of first appearance, perks within a bucket in line order.
  static std::vector<std::pair<std::string, std::vector<PerkReading>>> GetGroupPerks(
      const std::vector<PerkReading>& perks);
  // Battle time in whole seconds, halves to the even neighbour (12.5 gives 12, 13.5 gives 14).
  static int32_t RoundTime(float seconds);

  // The property maps alone, for the tests and for anyone who wants to look before sending.
  static AnalyticsData BattleTickData(const BattleReading& battle);
  static AnalyticsData LevelEndData(RoundResult result, const BattleReading& battle);
};

}  // namespace varnok
