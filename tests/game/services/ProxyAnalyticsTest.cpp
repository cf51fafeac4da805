/*
 * Checks the events ProxyAnalytics builds from battle, progress and perk readings: their names,
 * key order, value kinds and importance. The fixture installs a recording provider before anything
 * is sent, so an event reaches it at once rather than waiting in the hub, and Last() returns the
 * newest. Rounding and perk grouping are tested directly, as they need neither the hub nor a
 * frame.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/services/ProxyAnalytics.h"
#include "tests/game/services/ServicesFixture.h"

namespace varnok::test {
namespace {

// Keeps the order of the entries, so comparing the result with a list checks the order of the keys
// and not just their presence.
std::vector<std::string> Keys(const AnalyticsData& data) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : data.entries()) keys.push_back(key);
  return keys;
}

class ProxyAnalyticsTest : public ServicesFixture {
 protected:
  ProxyAnalyticsTest() {
    auto owned = std::make_unique<RecordingProvider>();
    // The raw pointer is taken before the move gives the provider to the hub; it is good while the
    // hub holds it.
    recorder = owned.get();
    hub().Install(std::move(owned));
  }
  // Needs at least one event sent, since back() on an empty vector is undefined.
  const RecordingProvider::Sent& Last() const { return recorder->sent.back(); }

  RecordingProvider* recorder = nullptr;
};

TEST(ProxyAnalyticsRounding, TimeRoundsHalvesToEven) {
  // Halves go to the even neighbour: 12.5 gives 12 and 13.5 gives 14, where rounding halves up
  // would give 13 and 14. Other values go to the nearest whole number.
  const std::pair<float, int> cases[] = {{12.5f, 12}, {13.5f, 14}, {12.49f, 12}, {12.51f, 13}, {0.5f, 0},
                                         {1.5f, 2},   {0.f, 0},    {-0.5f, 0},   {-1.5f, -2}, {29.9f, 30}};
  for (auto [seconds, expected] : cases) EXPECT_EQ(ProxyAnalytics::RoundTime(seconds), expected) << seconds;
}

TEST(ProxyAnalyticsPerks, KeepTheHighestLevelOfEachLineBucketedByGroup) {
  // A reading holds line, group, reported name and level. Turret appears at levels 0, 2 and 1 in
  // that order, so taking the last one instead of the highest would pick turret_2.
  const std::vector<PerkReading> taken = {
      {"Turret", "Attack", "turret", 0},  {"Drones", "Attack", "drones", 0}, {"Turret", "Attack", "turret_3", 2},
      {"Heal", "Defense", "heal", 0},     {"Turret", "Attack", "turret_2", 1}, {"Drones", "Attack", "drones_2", 1},
  };
  const auto groups = ProxyAnalytics::GetGroupPerks(taken);
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].first, "Attack");
  ASSERT_EQ(groups[0].second.size(), 2u);
  EXPECT_EQ(groups[0].second[0].analyticsName, "turret_3");
  EXPECT_EQ(groups[0].second[1].analyticsName, "drones_2");
  EXPECT_EQ(groups[1].first, "Defense");

  BattleReading battle;
  battle.perks = taken;
  const AnalyticsData data = ProxyAnalytics::BattleTickData(battle);
  // The key is the group in lower case, then Perk and a place counted from 1; the value is the
  // name with the level in brackets. The three turret readings merge into one, so there is no
  // attackPerk3.
  EXPECT_EQ(*data.Find("attackPerk1"), AnalyticsValue(std::string("turret_3(2)")));
  EXPECT_EQ(*data.Find("attackPerk2"), AnalyticsValue(std::string("drones_2(1)")));
  EXPECT_EQ(*data.Find("defensePerk1"), AnalyticsValue(std::string("heal(0)")));
  EXPECT_EQ(data.Find("attackPerk3"), nullptr);
}

TEST_F(ProxyAnalyticsTest, BattleEventsCarryTheirPropertiesInOrder) {
  BattleReading battle;
  battle.progress = {6, 3};
  // These values show the conversions: 12.5 s rounds to 12, 41.9 is cut to 41, and -0.7 is cut
  // towards zero to 0, not down to -1. The level goes out as 6 + 1 = 7.
  battle.timer = 12.5f;
  battle.metaCollected = 41.9;
  battle.coreCollected = -0.7;
  // Battle and lobby levels are all different, so a mix-up shows: meta crit mult must come out as
  // 12, the last lobby level, not 6.
  battle.battleLevels = {1, 2, 3, 4, 5, 6};
  battle.lobbyLevels = {7, 8, 9, 10, 11, 12};
  battle.freeLevels = {1, 0, 2};
  const std::vector<std::string> common = {
      "time", "level", "charLevel", "kills", "attempt count", "damage", "attack speed", "health", "hp regen",
      "crit", "crit mult", "meta damage", "meta attack speed", "meta health", "meta hp regen", "meta crit",
      "meta crit mult", "meta currency reward", "core currency"};

  ProxyAnalytics::BattleTick(battle);
  std::vector<std::string> tick = common;
  tick.insert(tick.end(), {"free attack upgrade", "free defense upgrade", "free economy upgrade"});
  EXPECT_EQ(Last().name, "Battle tick");
  EXPECT_EQ(Last().importance, 1);
  EXPECT_EQ(Keys(Last().data), tick);  // no perk taken: no perk entries
  EXPECT_EQ(*Last().data.Find("time"), AnalyticsValue(int32_t(12)));
  EXPECT_EQ(*Last().data.Find("level"), AnalyticsValue(int32_t(7)));
  EXPECT_EQ(*Last().data.Find("meta currency reward"), AnalyticsValue(int32_t(41)));
  EXPECT_EQ(*Last().data.Find("core currency"), AnalyticsValue(int32_t(0)));
  EXPECT_EQ(*Last().data.Find("meta crit mult"), AnalyticsValue(int32_t(12)));

  battle.timer = 13.5f;
  battle.perks = {{"Mines", "Explosive", "mines", 0}};
  ProxyAnalytics::LevelEnd(ProxyAnalytics::RoundResult::Surrender, battle);
  // Level End puts the result first and leaves out the free upgrades; perks come last.
  std::vector<std::string> end = {"result"};
  end.insert(end.end(), common.begin(), common.end());
  end.push_back("explosivePerk1");
  EXPECT_EQ(Last().name, "Level End");
  EXPECT_EQ(Keys(Last().data), end);
  EXPECT_EQ(*Last().data.Find("result"), AnalyticsValue(int32_t(2)));
  EXPECT_EQ(*Last().data.Find("time"), AnalyticsValue(int32_t(14)));
}

TEST_F(ProxyAnalyticsTest, EveryOtherEventHasItsNameKeysAndImportance) {
  const ProgressReading progress{2, 5};
  const StatUpgradeLevels levels{1, 2, 3, 4, 5, 6};
  const std::vector<std::string> sixBattle = {"damage", "attack speed", "health", "hp regen", "crit", "crit mult"};
  struct Case {
    std::function<void()> send;
    std::string name;
    std::vector<std::string> keys;
    int importance;
  };
  // Keys stay even when their value is empty, as with the blank offer name and item_id. Meta
  // upgrade uses the battle names, without the meta prefix.
  const std::vector<Case> cases = {
      {[&] { ProxyAnalytics::LevelStart(progress, 99.99, levels); }, "Level Start",
       {"level", "soft meta", "attempt count", "meta damage", "meta attack speed", "meta health", "meta hp regen",
        "meta crit", "meta crit mult"},
       1},
      {[&] { ProxyAnalytics::CoreLevelUp(progress); }, "Core Level up", {"level", "attempt count"}, 1},
      {[&] { ProxyAnalytics::CorePerkPick(progress); }, "Core perk pick", {"level", "attempt count"}, 1},
      {[&] { ProxyAnalytics::CoreUpgrade(levels, progress, 3.f); }, "Core upgrade",
       {"damage", "attack speed", "health", "hp regen", "crit", "crit mult", "level", "attempt count", "time"}, 1},
      {[&] { ProxyAnalytics::MetaUpgrade(levels); }, "Meta upgrade", sixBattle, 1},
      {[&] { ProxyAnalytics::MetaUnlock("Crit"); }, "Meta unlock", {"unlock name"}, 1},
      {[&] { ProxyAnalytics::TutorialStepCompleted("intro"); }, "Tutorial step complete", {"step_name"}, 0},
      {[&] { ProxyAnalytics::OfferBuy("", progress, 61.5f); }, "Offer Buy",
       {"name", "level", "record", "attempt count"}, 1},
      {[&] { ProxyAnalytics::RewardedVideoComplete("speedUp", 30, "speedUp", "", 0); }, "RV_viewed",
       {"placement", "time", "source", "item_id", "value"}, 0},
      {[&] { ProxyAnalytics::RewardedVideoShown("speedUp", "speedUp", "", 0); }, "RV_impression",
       {"placement", "source", "item_id", "value"}, 0},
      {[&] { ProxyAnalytics::TimeFunnel(60); }, "time_funnel", {"time stamp"}, 1},
  };
  for (const Case& c : cases) {
    c.send();
    EXPECT_EQ(Last().name, c.name);
    EXPECT_EQ(Keys(Last().data), c.keys) << c.name;
    EXPECT_EQ(Last().importance, c.importance) << c.name;
  }
}

TEST_F(ProxyAnalyticsTest, ValuesHaveTheirReportedKinds) {
  ProxyAnalytics::LevelStart({0, 1}, 7.99, {});
  // Values are compared by kind as well as number, so an int64_t 7 would not pass here. Currency
  // and level are int32_t, the offer's record a float, the advert's time int64_t and its value a
  // double.
  EXPECT_EQ(*Last().data.Find("soft meta"), AnalyticsValue(int32_t(7)));  // truncated
  EXPECT_EQ(*Last().data.Find("level"), AnalyticsValue(int32_t(1)));

  ProxyAnalytics::MetaUpgrade({1, 2, 3, 4, 5, 6});
  EXPECT_EQ(*Last().data.Find("crit mult"), AnalyticsValue(int32_t(6)));  // the lobby level, under the battle name

  ProxyAnalytics::OfferBuy("hero", {0, 0}, 61.5f);
  EXPECT_EQ(*Last().data.Find("record"), AnalyticsValue(61.5f));

  ProxyAnalytics::RewardedVideoComplete("endRound", 9999, "win", "", 120);
  EXPECT_EQ(*Last().data.Find("time"), AnalyticsValue(int64_t(9999)));
  EXPECT_EQ(*Last().data.Find("value"), AnalyticsValue(120.0));
}

}  // namespace
}  // namespace varnok::test
