// What the analytics services receive from a battle played through the screens: read back
// from the file the JSON analytics stand-in writes in the data directory.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "engine/assets/Json.h"
#include "engine/core/Scene.h"
#include "game/GameApp.h"
#include "game/battle/BattleSession.h"
#include "game/battle/flow/MetaCurrency.h"
#include "game/battle/units/BattleController.h"
#include "game/battle/units/Unit.h"
#include "game/core/CurrencyHolder.h"
#include "game/core/PlayerHolder.h"
#include "game/core/Saturate.h"
#include "game/perks/APerk.h"
#include "game/services/AdsController.h"
#include "game/services/FakeAdvertisingService.h"
#include "game/services/FileJsonAnalyticsSdk.h"
#include "game/services/ProxyAnalytics.h"
#include "game/services/ServicePlatform.h"
#include "game/ui/battle/Ingame.h"
#include "game/ui/battle/Ingame_FlyButton.h"
#include "game/ui/shell/UIMain.h"
#include "tests/game/ui/lobby/LobbyFixture.h"

namespace varnok::test {
namespace {

// Each test plays a battle through the fixture, notes the values it needs from the live state, and
// then compares them with what the analytics file holds.
class BattleAnalyticsTest : public LobbyFixture {
 protected:
  // The data of every event of that name sent so far, in order.
  std::vector<engine::Json> Events(const std::string& name) const {
    // The file is read again from its start on each call, so the result is a snapshot and the
    // method can be polled from StepUntil. While there is no file yet, getline fails at once and
    // the list is empty.
    std::vector<engine::Json> found;
    std::ifstream in(driver->dataDir() / FileJsonAnalyticsSdk::kFileName);
    for (std::string line; std::getline(in, line);) {
      const engine::Json json = engine::Json::parse(line);
      if (json.value("call", "") == "reportEvent" && json.value("name", "") == name) found.push_back(json["data"]);
    }
    return found;
  }
  // The perk entries of an event ("battlePerk1": "drones_1(0)", ...).
  static std::vector<std::string> PerkEntries(const engine::Json& data) {
    // Matches "Perk" anywhere in the key, case included, and keeps just the values. Those must be
    // strings, since get<std::string> throws on other types.
    std::vector<std::string> entries;
    for (const auto& [key, value] : data.items())
      if (key.find("Perk") != std::string::npos) entries.push_back(value.get<std::string>());
    return entries;
  }
  // Every entry a perk taken in this battle can make: its analytics name and its level.
  std::set<std::string> TakenPerkEntries() {
    // Builds the text in the form the events use: the name "drones_1" at level 0 gives
    // "drones_1(0)".
    std::set<std::string> entries;
    for (const std::string& name : Battle().Perks) {
      const std::shared_ptr<APerk> perk = driver->game().assets().Get<APerk>(name);
      entries.insert(perk->AnalyticsName() + "(" + std::to_string(PerkLine::Level(*perk)) + ")");
    }
    return entries;
  }
  // The cast gives null when the platform's advertising service is not the fake one.
  std::shared_ptr<FakeAdvertisingService> Ads() {
    return std::dynamic_pointer_cast<FakeAdvertisingService>(ServicePlatform::Get().advertising());
  }
  // PlayUntil tests its condition before it presses these two popups away, so a condition that
  // includes NoPopup stops on a frame with neither of them open.
  bool NoPopup() { return !Visible("PerkChangeUI") && !Visible("WaveWin"); }
  // A pickup already on its way to the hero does not count, which leaves those that still have to
  // be collected when the battle ends.
  bool AnyPickupOnTheGround() {
    for (const MetaCurrency* pickup : driver->engine().scene().FindObjectsOfType<MetaCurrency>())
      if (!pickup->IsPickingUp()) return true;
    return false;
  }
};

TEST_F(BattleAnalyticsTest, GivingUpAfterAMinuteReportsTheTimeFoughtTheKillsAndThePerksByTheirNames) {
  BootAt(1);
  StartBattleFromLobby();
  // The limit of 150 counts stepped seconds, while the condition looks at the battle's own Timer.
  ASSERT_TRUE(PlayUntil([&] { return Battle().Timer >= 60 && NoPopup(); }, 150));
  ASSERT_FALSE(Battle().Perks.empty()) << "no perk was offered in a minute";
  // Noted before the battle is given up, so that the event is compared with the state at the
  // moment of the forfeit.
  const float timer = Battle().Timer;
  const int kills = Battle().KilledEnemy;
  const int charLevel = Battle().CurrentLevel;
  const std::set<std::string> taken = TakenPerkEntries();
  ASSERT_GT(kills, 0);

  ASSERT_TRUE(Press("Ingame", "Top/Pause"));
  Step(10);
  ASSERT_TRUE(Press("PauseUI", "Panel/Quit"));
  Step(10);
  ASSERT_TRUE(Press("DialogYN", "Panel/Button1"));
  Step(12);
  ASSERT_TRUE(Visible("LobbyUI"));

  const std::vector<engine::Json> ends = Events("Level End");
  ASSERT_EQ(ends.size(), 1u);
  const engine::Json& end = ends[0];
  EXPECT_EQ(end["result"], 2);  // Surrender
  // The expected value goes through the same rounding as the event, so this checks which time is
  // sent and not how it is rounded.
  EXPECT_EQ(end["time"], ProxyAnalytics::RoundTime(timer));
  EXPECT_EQ(end["kills"], kills);
  EXPECT_EQ(end["charLevel"], charLevel);
  // BootAt(1) stored level 1, and the event is expected to carry that number plus one.
  EXPECT_EQ(end["level"], 2);
  EXPECT_EQ(end["attempt count"], 1);
  // A forfeit keeps none of the battle's loot.
  EXPECT_EQ(end["meta currency reward"], 0);
  EXPECT_EQ(end["core currency"], 0);

  const std::vector<engine::Json> ticks = Events("Battle tick");
  ASSERT_EQ(ticks.size(), 2u);  // at 30 and 60 seconds
  EXPECT_EQ(ticks[1]["time"], 60);
  // The check runs one way: a reported entry must belong to a perk that was taken, but a taken
  // perk may be absent from an event.
  for (const engine::Json& event : {ticks[0], ticks[1], end})
    for (const std::string& entry : PerkEntries(event)) EXPECT_TRUE(taken.contains(entry)) << entry;
  // Without this, the loop above would also pass on events that carry no perks.
  EXPECT_FALSE(PerkEntries(end).empty());
}

TEST_F(BattleAnalyticsTest, ADefeatReportsTheMetaItsPopupPaysAndItsAdvertTheSameWholeAmount) {
  BootAt(1);
  StartBattleFromLobby();
  // A crystal still on the ground when the hero falls flies to the hero and pays after.
  ASSERT_TRUE(PlayUntil([&] { return AnyPickupOnTheGround() && NoPopup(); }, 60)) << "no crystal dropped";
  // The half keeps the total from being whole when the rest of the loot is whole, so the exact
  // amount paid and the whole amount reported can be told apart.
  Gm().Session->CurrencyHolder().Add("Meta", 0.5);
  const double walletBefore = WalletMeta();
  Gm().bc->ProcessDamage(nullptr, 1e9f, Gm().Hero.get(), "enemy");
  ASSERT_TRUE(StepUntil([&] { return Visible("RoundLose"); }, 10));

  // Read once the popup is up, so that a crystal which flew in after the hero fell is included.
  const double meta = Gm().Session->CurrencyHolder().GetValue("Meta");
  const int paid = SaturateToInt(meta);
  EXPECT_EQ(WalletMeta(), walletBefore + meta);
  EXPECT_EQ(TextOf("RoundLose", "Panel/Loot/Value"), std::to_string(paid) + "<sprite index=1>");
  const std::vector<engine::Json> ends = Events("Level End");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0]["result"], 1);  // Lose
  EXPECT_EQ(ends[0]["meta currency reward"], paid);

  ASSERT_TRUE(StepUntil([&] { return Pressable("RoundLose", "Panel/Ads"); }, 15)) << "no advert loaded";
  Ads()->ScriptShow({FakeAdvertisingService::ShowOutcome::Completed, 0.5f, 0.2f});
  ASSERT_TRUE(Press("RoundLose", "Panel/Ads"));
  ASSERT_TRUE(StepUntil([&] { return !Events("RV_viewed").empty(); }, 5));
  const engine::Json viewed = Events("RV_viewed").back();
  EXPECT_EQ(viewed["placement"], "endRound");
  EXPECT_EQ(viewed["source"], "lose");
  // Read as a double so that a fraction would show: 3.5 would not equal a paid of 3.
  EXPECT_EQ(viewed["value"].get<double>(), paid);
}

TEST_F(BattleAnalyticsTest, ARerollAdvertReportsTheSecondsSinceTheAdvertBeforeIt) {
  BootAt(1);
  StartBattleFromLobby();
  auto ads = Ads();
  const Ingame_FlyButton* fly = UIMain::main()->Get<Ingame>()->flyButton.get();
  ASSERT_TRUE(PlayUntil([&] { return fly->Active() && AdsController::IsRewardedVideoReady(); }, 90));
  ads->ScriptShow({FakeAdvertisingService::ShowOutcome::Completed, 0.5f, 0.2f});
  // A second advert has to become ready later in this test, so the next load is scripted along
  // with the show.
  ads->ScriptLoad({});
  ASSERT_TRUE(Press("Ingame", "FlyArea/FlyButton"));
  ASSERT_TRUE(StepUntil([&] { return Pressable("RewardUI", "Panel/Claim"); }, 5));
  ASSERT_TRUE(Press("RewardUI", "Panel/Claim"));
  Step(12);
  // The battle is under the pause popup once the reward is claimed, and has to be continued before
  // play can go on.
  ASSERT_TRUE(Press("PauseUI", "Panel/Continue"));
  // Kept now because the second reward replaces this time in the state.
  const int64_t first = State().AdsState.LastRewardedShowTime;

  // Half a minute of play later, a level-up whose reroll costs an advert.
  (void)PlayUntil([] { return false; }, 30);
  // The half minute may have ended on an open popup. Waiting for a clear screen makes sure the
  // perk popup seen below comes from the experience added here.
  ASSERT_TRUE(PlayUntil([&] { return NoPopup() && AdsController::IsRewardedVideoReady(); }, 30));
  Battle().FreePerkRerollLeft = 0;
  // Adds exactly what is missing to the next level, which forces one level-up.
  Gm().SetTotalExp(Gm().TotalExp() + Gm().ExpToNextLevel);
  // StepUntil and not PlayUntil, which would press the first card and close the popup before the
  // reroll.
  ASSERT_TRUE(StepUntil([&] { return Visible("PerkChangeUI"); }, 5));
  StepSeconds(1);  // the popup has opened
  ads->ScriptShow({FakeAdvertisingService::ShowOutcome::Completed, 0.5f, 0.2f});
  ASSERT_TRUE(Press("PerkChangeUI", "Panel/Reroll"));
  ASSERT_TRUE(StepUntil([&] { return Events("RV_viewed").size() == 2; }, 5));

  const std::vector<engine::Json> viewed = Events("RV_viewed");
  EXPECT_EQ(viewed[0]["placement"], "FlyButton");
  EXPECT_EQ(viewed[0]["time"], 0);  // the first reward ever
  EXPECT_EQ(viewed[1]["placement"], "Reroll perk");
  EXPECT_GE(viewed[1]["time"].get<int64_t>(), 30);
  // The bound above follows from the 30 seconds played, while this ties the reported number to the
  // two stored times exactly.
  EXPECT_EQ(viewed[1]["time"], State().AdsState.LastRewardedShowTime - first);
}

}  // namespace
}  // namespace varnok::test
