// The battle summary popup, opened in the lobby after a battle: it pays the battle's Meta
// once, however often it is shown, doubles it once for an advert, and refuses to open while
// the battle's level is still loaded (the wallet cannot take Meta then).
#include <gtest/gtest.h>

#include "game/battle/BattleSession.h"
#include "game/shop/rewards/LevelRewardPickup_Icon.h"
#include "game/shop/summary/RoundFinish.h"
#include "game/ui/shell/UIMain.h"
#include "tests/game/shop/ShopFixture.h"

namespace varnok::test {
namespace {

using Outcome = FakeAdvertisingService::ShowOutcome;

class RoundFinishTest : public ShopFixture {
 protected:
  void OpenBattlePage() {
    OpenShop();
    ASSERT_TRUE(Press("LobbyUI", "Tabs/Battle"));
    StepSeconds(1);
  }
  RoundFinish& Popup() { return *UIMain::main()->Get<RoundFinish>(); }

  // A battle given up, back in the lobby, with `meta` collected.
  void LeaveBattleWith(int meta) {
    OpenBattlePage();
    StartBattleFromLobby();
    Gm().HeroForceDeath();
    ASSERT_TRUE(StepUntil([&] { return Visible("LobbyUI") && !Gm().Level; }, 5));
    CurrencyHolder& battle = Gm().Session->CurrencyHolder();
    battle.Remove("Meta", battle.GetValue("Meta"));
    battle.Add("Meta", meta);
  }
  bool CloseUsable() { return Pressable("RoundFinish", "Panel/Close"); }
  int IconCount() { return Popup().Icons().empty() ? -1 : Popup().Icons().front()->Count(); }
};

TEST_F(RoundFinishTest, PaysTheBattleOnceAndDoublesItOnceForAnAdvert) {
  LeaveBattleWith(40);
  const double before = Held("Meta");
  Popup().Show();
  EXPECT_EQ(Held("Meta"), before + 40);
  ASSERT_EQ(Popup().Rewards().size(), 1u);
  EXPECT_EQ(IconCount(), 40);
  EXPECT_FALSE(CloseUsable());  // while the icons come in
  ASSERT_TRUE(StepUntil([&] { return CloseUsable(); }, 5));

  Popup().Show();  // again for the same battle: shown, not paid
  EXPECT_EQ(Held("Meta"), before + 40);
  ASSERT_TRUE(StepUntil([&] { return CloseUsable(); }, 5));

  ScriptAdvert(Outcome::Completed);
  ASSERT_TRUE(AdvertReady());
  ASSERT_TRUE(StepUntil([&] { return Pressable("RoundFinish", "Panel/Ads"); }, 2));
  ASSERT_TRUE(Press("RoundFinish", "Panel/Ads"));
  ASSERT_TRUE(StepUntil([&] { return Held("Meta") == before + 80; }, 10));
  EXPECT_EQ(IconCount(), 80);
  EXPECT_FALSE(Shown("RoundFinish", "Panel/Ads"));
  Popup().OnButton_Ads();  // a stale press
  Popup().Show();
  EXPECT_FALSE(Shown("RoundFinish", "Panel/Ads"));
  ASSERT_TRUE(StepUntil([&] { return CloseUsable(); }, 10));
  EXPECT_EQ(Held("Meta"), before + 80);

  ASSERT_TRUE(Press("RoundFinish", "Panel/Close"));
  StepSeconds(1);
  EXPECT_FALSE(Visible("RoundFinish"));
  EXPECT_TRUE(Visible("LobbyUI"));
}

TEST_F(RoundFinishTest, ABattleWithoutMetaShowsNoIconAndNoAdvert) {
  LeaveBattleWith(0);
  const double before = Held("Meta");
  Popup().Show();
  EXPECT_TRUE(Popup().Rewards().empty());
  ASSERT_TRUE(StepUntil([&] { return CloseUsable(); }, 5));
  EXPECT_FALSE(Pressable("RoundFinish", "Panel/Ads"));
  EXPECT_EQ(Held("Meta"), before);
}

TEST_F(RoundFinishTest, StaysShutWhileTheBattlesLevelIsLoaded) {
  OpenBattlePage();
  StartBattleFromLobby();
  Gm().Session->CurrencyHolder().Add("Meta", 30);
  const double before = Held("Meta");
  Popup().Show();
  Step();
  EXPECT_FALSE(Visible("RoundFinish"));
  EXPECT_EQ(Held("Meta"), before);
  EXPECT_TRUE(log->Contains("a level is still loaded"));
}

}  // namespace
}  // namespace varnok::test
