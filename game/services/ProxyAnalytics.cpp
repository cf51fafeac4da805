/*
 * Each event method assembles a property map and passes it to AnalyticsController::RawEvent with
 * an event name and an importance of 0 or 1; nothing is kept between calls. Small helpers append
 * the groups of properties that several events share, so those groups keep the same keys and order
 * wherever they appear. Battle times go through RoundTime and currency amounts through Truncate,
 * and both end in ClampToInt.
 */
#include "game/services/ProxyAnalytics.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "game/services/AnalyticsController.h"

namespace varnok {

namespace {

// Converting a double outside the int32_t range is undefined behaviour in C++, so the limits are
// tested before the cast: 3e9 becomes 2147483647, and NaN, which would fail both comparisons,
// becomes 0.
int32_t ClampToInt(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (value <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

// Currency amounts are reported as whole units, cut toward zero.
int32_t Truncate(double amount) { return ClampToInt(std::trunc(amount)); }

// Works byte by byte. The cast to unsigned char matters because std::tolower is undefined for
// negative values other than EOF, which a plain char can hold.
std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The level is the saved one plus one, so savedLevel 4 goes out as level 5.
void AddProgress(AnalyticsData& data, const ProgressReading& progress) {
  data.Add("level", ProxyAnalytics::GetLevel(progress));
  data.Add("attempt count", progress.attemptCount);
}

// Uses the unprefixed keys. Battle events carry this set next to the lobby set, so the keys must
// stay different from those in AddLobbyLevels.
void AddBattleLevels(AnalyticsData& data, const StatUpgradeLevels& levels) {
  data.Add("damage", levels.damage);
  data.Add("attack speed", levels.attackSpeed);
  data.Add("health", levels.health);
  data.Add("hp regen", levels.hpRegen);
  data.Add("crit", levels.crit);
  data.Add("crit mult", levels.critMult);
}

// The same six stats as AddBattleLevels, told apart by the "meta " prefix.
void AddLobbyLevels(AnalyticsData& data, const StatUpgradeLevels& levels) {
  data.Add("meta damage", levels.damage);
  data.Add("meta attack speed", levels.attackSpeed);
  data.Add("meta health", levels.health);
  data.Add("meta hp regen", levels.hpRegen);
  data.Add("meta crit", levels.crit);
  data.Add("meta crit mult", levels.critMult);
}

// What "Battle tick" and "Level End" share, from "time" up to "core currency".
void AddBattleCommon(AnalyticsData& data, const BattleReading& battle) {
  data.Add("time", ProxyAnalytics::RoundTime(battle.timer));
  data.Add("level", ProxyAnalytics::GetLevel(battle.progress));
  data.Add("charLevel", battle.charLevel);
  data.Add("kills", battle.kills);
  data.Add("attempt count", battle.progress.attemptCount);
  AddBattleLevels(data, battle.battleLevels);
  AddLobbyLevels(data, battle.lobbyLevels);
  // Only the fraction is lost here: 1234.9 is reported as 1234.
  data.Add("meta currency reward", Truncate(battle.metaCollected));
  data.Add("core currency", Truncate(battle.coreCollected));
}

// Numbers restart at 1 in each group. A group "Attack" whose kept perks are "Rage" at level 3 and
// "Fury" at level 1 yields attackPerk1 = "Rage(3)" and attackPerk2 = "Fury(1)".
void AddPerkEntries(AnalyticsData& data, const std::vector<PerkReading>& perks) {
  for (const auto& [group, kept] : ProxyAnalytics::GetGroupPerks(perks)) {
    const std::string prefix = Lower(group) + "Perk";
    for (size_t i = 0; i < kept.size(); ++i)
      data.Add(prefix + std::to_string(i + 1), kept[i].analyticsName + "(" + std::to_string(kept[i].level) + ")");
  }
}

}  // namespace

// Rounds by hand, so the result does not depend on the floating-point rounding mode. For 13.5 the
// floor is 13 and the rest 0.5; 13 is odd, so it goes up to 14, while 12.5 stays at 12. A NaN
// fails both tests and comes out of ClampToInt as 0.
int32_t ProxyAnalytics::RoundTime(float seconds) {
  const double x = seconds;
  double whole = std::floor(x);
  const double rest = x - whole;
  if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
  return ClampToInt(whole);
}

std::vector<std::pair<std::string, std::vector<PerkReading>>> ProxyAnalytics::GetGroupPerks(
    const std::vector<PerkReading>& perks) {
  // One kept perk per line, lines in order of first appearance.
  std::vector<PerkReading> kept;
  // A better perk overwrites the whole reading in place, group included, but keeps the position of
  // the line's first appearance. Levels A1, B2, A3 for lines A and B leave A3, B2. On equal levels
  // the earlier reading stays, because the comparison is strict.
  for (const PerkReading& perk : perks) {
    auto line = std::find_if(kept.begin(), kept.end(), [&](const PerkReading& k) { return k.line == perk.line; });
    if (line == kept.end()) kept.push_back(perk);
    else if (perk.level > line->level) *line = perk;
  }
  std::vector<std::pair<std::string, std::vector<PerkReading>>> groups;
  // Runs after the per-line choice, so a group that appears only in replaced readings gets no
  // bucket. The linear searches keep the order of first appearance, which decides the perk numbers
  // in AddPerkEntries.
  for (const PerkReading& perk : kept) {
    auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == perk.group; });
    if (group == groups.end()) groups.push_back({perk.group, {perk}});
    else group->second.push_back(perk);
  }
  return groups;
}

// Reports the wallet balance and the lobby levels; there are no battle levels in this event.
void ProxyAnalytics::LevelStart(const ProgressReading& progress, double walletMeta, const StatUpgradeLevels& lobby) {
  AnalyticsData data;
  data.Add("level", GetLevel(progress));
  data.Add("soft meta", Truncate(walletMeta));
  data.Add("attempt count", progress.attemptCount);
  AddLobbyLevels(data, lobby);
  AnalyticsController::RawEvent("Level Start", data, 1);
}

// The free upgrade counts sit between the shared block and the perks, and LevelEndData does not
// carry them. Perks come last because their number varies.
AnalyticsData ProxyAnalytics::BattleTickData(const BattleReading& battle) {
  AnalyticsData data;
  AddBattleCommon(data, battle);
  data.Add("free attack upgrade", battle.freeLevels.attack);
  data.Add("free defense upgrade", battle.freeLevels.defense);
  data.Add("free economy upgrade", battle.freeLevels.economy);
  AddPerkEntries(data, battle.perks);
  return data;
}

void ProxyAnalytics::BattleTick(const BattleReading& battle) {
  AnalyticsController::RawEvent("Battle tick", BattleTickData(battle), 1);
}

// The result goes first as its enum number, so changing the values of RoundResult changes what is
// reported.
AnalyticsData ProxyAnalytics::LevelEndData(RoundResult result, const BattleReading& battle) {
  AnalyticsData data;
  data.Add("result", static_cast<int32_t>(result));
  AddBattleCommon(data, battle);
  AddPerkEntries(data, battle.perks);
  return data;
}

void ProxyAnalytics::LevelEnd(RoundResult result, const BattleReading& battle) {
  AnalyticsController::RawEvent("Level End", LevelEndData(result, battle), 1);
}

void ProxyAnalytics::CoreLevelUp(const ProgressReading& progress) {
  AnalyticsData data;
  AddProgress(data, progress);
  AnalyticsController::RawEvent("Core Level up", data, 1);
}

void ProxyAnalytics::CorePerkPick(const ProgressReading& progress) {
  AnalyticsData data;
  AddProgress(data, progress);
  AnalyticsController::RawEvent("Core perk pick", data, 1);
}

// Unlike the other events that use AddProgress, this one puts the stat levels before it and the
// rounded battle time after it.
void ProxyAnalytics::CoreUpgrade(const StatUpgradeLevels& battle, const ProgressReading& progress, float battleTimer) {
  AnalyticsData data;
  AddBattleLevels(data, battle);
  AddProgress(data, progress);
  data.Add("time", RoundTime(battleTimer));
  AnalyticsController::RawEvent("Core upgrade", data, 1);
}

void ProxyAnalytics::MetaUpgrade(const StatUpgradeLevels& lobby) {
  // The lobby levels go out under the battle names here, and only here.
  AnalyticsData data;
  AddBattleLevels(data, lobby);
  AnalyticsController::RawEvent("Meta upgrade", data, 1);
}

void ProxyAnalytics::MetaUnlock(const std::string& name) {
  AnalyticsController::RawEvent("Meta unlock", {{"unlock name", name}}, 1);
}

// Sent with importance 0, as are the two rewarded video events; the rest of the events here use 1.
void ProxyAnalytics::TutorialStepCompleted(const std::string& name) {
  AnalyticsController::RawEvent("Tutorial step complete", {{"step_name", name}}, 0);
}

// The record keeps its fraction, whereas battle times are rounded to whole seconds.
void ProxyAnalytics::OfferBuy(const std::string& name, const ProgressReading& progress, float timerRecord) {
  AnalyticsData data;
  data.Add("name", name);
  data.Add("level", GetLevel(progress));
  data.Add("record", timerRecord);
  data.Add("attempt count", progress.attemptCount);
  AnalyticsController::RawEvent("Offer Buy", data, 1);
}

// Differs from RewardedVideoShown by the extra "time" property, placed right after the placement.
// The value is passed on without truncation.
void ProxyAnalytics::RewardedVideoComplete(const std::string& placementName, int64_t time, const std::string& source,
                                           const std::string& itemId, double value) {
  AnalyticsData data;
  data.Add("placement", placementName);
  data.Add("time", time);
  data.Add("source", source);
  data.Add("item_id", itemId);
  data.Add("value", value);
  AnalyticsController::RawEvent("RV_viewed", data, 0);
}

void ProxyAnalytics::RewardedVideoShown(const std::string& placementName, const std::string& source,
                                        const std::string& itemId, double value) {
  AnalyticsData data;
  data.Add("placement", placementName);
  data.Add("source", source);
  data.Add("item_id", itemId);
  data.Add("value", value);
  AnalyticsController::RawEvent("RV_impression", data, 0);
}

void ProxyAnalytics::TimeFunnel(int timestamp) {
  AnalyticsController::RawEvent("time_funnel", {{"time stamp", int32_t(timestamp)}}, 1);
}

}  // namespace varnok
