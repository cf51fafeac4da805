// The lobby as a player meets it: where the game opens, the battle button, the question
// about an unfinished battle, the settings button, the tabs and their unlock reveal.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/ui/PageView.h"
#include "engine/ui/text/Text.h"
#include "game/battle/flow/Level.h"
#include "game/ui/flytext/UIFlyText.h"
#include "game/ui/lobby/LobbyUI.h"
#include "game/ui/lobby/TabHolder.h"
#include "game/ui/shell/UIMain.h"
#include "tests/game/ui/lobby/LobbyFixture.h"

namespace varnok::test {
namespace {

const std::string kBattlePage = "Pages/Content/Battle/";

class LobbyTest : public LobbyFixture {
 protected:
  LobbyUI& Lobby() { return *static_cast<LobbyUI*>(Screen("LobbyUI")); }
  int LevelObjects() {
    return static_cast<int>(driver->engine().scene().FindObjectsOfType<Level>().size());
  }
  int SelectedTab() {
    int index = -1;
    EXPECT_TRUE(Lobby().TabHolder()->TryGetSelectIndex(index));
    return index;
  }
  int Page() { return Lobby().horizontalScrollSnap->currentPage(); }
};

TEST_F(LobbyTest, ANewSaveOpensOnTheTutorialBattle) {
  BootAt(0);
  EXPECT_NE(Gm().bc, nullptr);
  EXPECT_TRUE(Gm().IsTutorialLevel());
  EXPECT_FALSE(Visible("LobbyUI"));
}

TEST_F(LobbyTest, ALaterSaveOpensOnTheLobbyAtTheNextLevel) {
  BootAt(1);
  EXPECT_EQ(Gm().bc, nullptr);
  ASSERT_TRUE(Visible("LobbyUI"));
  EXPECT_EQ(SelectedTab(), 1);
  EXPECT_EQ(Page(), 1);
  EXPECT_EQ(TextOf("LobbyUI", kBattlePage + "Arena/Title"), "Old Road");
  EXPECT_FALSE(Shown("LobbyUI", kBattlePage + "Soon"));
  EXPECT_FALSE(Shown("LobbyUI", kBattlePage + "Record"));  // nothing survived yet
  EXPECT_EQ(TextOf("LobbyUI", kBattlePage + "Multiplier/Value"), "x1");
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(LobbyTest, TheBattleButtonStartsTheNextLevelOnceHoweverOftenItIsPressed) {
  BootAt(1);
  // Two presses before the battle starts: the second one waits on the same start.
  ASSERT_TRUE(Press("LobbyUI", kBattlePage + "StartBattle"));
  EXPECT_TRUE(Gm().IsReadyStartBattle);
  ASSERT_TRUE(Press("LobbyUI", kBattlePage + "StartBattle"));
  EXPECT_EQ(Gm().bc, nullptr);  // one frame later
  Step(2);

  ASSERT_NE(Gm().bc, nullptr);
  EXPECT_FALSE(Gm().IsReadyStartBattle);
  EXPECT_FALSE(Visible("LobbyUI"));
  EXPECT_EQ(LevelObjects(), 1);
  EXPECT_EQ(State().PlayerState.SessionsCount, 1);
  EXPECT_EQ(State().PlayerState.LevelAttemptCount, 1);
  EXPECT_FALSE(test::Press(*driver, PathOf("LobbyUI", kBattlePage + "StartBattle")));
}

TEST_F(LobbyTest, PastTheLastLevelTheLobbySaysSoonAndHoldsTheButton) {
  BootAt(1000);
  ASSERT_TRUE(Visible("LobbyUI"));
  EXPECT_TRUE(Shown("LobbyUI", kBattlePage + "Soon"));
  EXPECT_TRUE(Shown("LobbyUI", kBattlePage + "Arena/Complete"));
  EXPECT_FALSE(Press("LobbyUI", kBattlePage + "StartBattle"));
  Step(2);
  EXPECT_EQ(Gm().bc, nullptr);
}

class ResumeTest : public LobbyFixture {
 protected:
  void BootWithSavedBattle() {
    Boot();
    State().LevelsState.Level = 2;
    auto saved = std::make_shared<BattleSessionState>();
    saved->Timer = 12;
    saved->KilledEnemy = 7;
    State().BattleSessionState = saved;
    Step(12);  // past the question's opening
  }
};

TEST_F(ResumeTest, TheLobbyAsksAboutAnUnfinishedBattleAndCancelForgetsIt) {
  BootWithSavedBattle();
  ASSERT_TRUE(Visible("LobbyUI"));
  ASSERT_TRUE(Visible("DialogYN"));
  EXPECT_EQ(TextOf("DialogYN", "Panel/Text"), "Continue your last unfinished battle?");
  EXPECT_EQ(TextOf("DialogYN", "Panel/Title"), "");
  EXPECT_EQ(TextOf("DialogYN", "Panel/Button1/Label"), "OK");
  EXPECT_EQ(TextOf("DialogYN", "Panel/Button2/Label"), "Cancel");
  // The question stands in front of the lobby: its buttons cannot be reached.
  EXPECT_FALSE(test::Press(*driver, PathOf("LobbyUI", kBattlePage + "StartBattle")));

  ASSERT_TRUE(Press("DialogYN", "Panel/Button2"));
  Step(12);
  EXPECT_EQ(State().BattleSessionState, nullptr);
  EXPECT_EQ(Gm().bc, nullptr);
  EXPECT_FALSE(Visible("DialogYN"));
  EXPECT_TRUE(Visible("LobbyUI"));
}

TEST_F(ResumeTest, OkResumesTheSavedBattle) {
  BootWithSavedBattle();
  ASSERT_TRUE(Press("DialogYN", "Panel/Button1"));
  Step();
  ASSERT_NE(Gm().bc, nullptr);
  EXPECT_EQ(Battle().KilledEnemy, 7);  // the saved battle, not a new one
  EXPECT_EQ(Battle().Timer, 7);        // 12 s less the settings' 5 s step back
  EXPECT_EQ(State().BattleSessionState, nullptr);
  EXPECT_FALSE(Visible("LobbyUI"));
}

TEST_F(LobbyTest, TheSettingsButtonOpensTheSettingsAndCloseShutsThem) {
  BootAt(1);
  ASSERT_FALSE(Visible("SettingsUI"));
  ASSERT_TRUE(Press("LobbyUI", "Settings"));
  StepSeconds(1);
  ASSERT_TRUE(Visible("SettingsUI"));
  EXPECT_TRUE(UIMain::main()->IsAnyPopups());
  ASSERT_TRUE(Press("SettingsUI", "Panel/Close"));
  StepSeconds(1);
  EXPECT_FALSE(Visible("SettingsUI"));
  EXPECT_TRUE(Visible("LobbyUI"));
}

class TabsTest : public LobbyTest {};

TEST_F(TabsTest, ATabPressTurnsThePageAndASwipeSelectsTheTab) {
  BootAt(1);
  ASSERT_TRUE(Press("LobbyUI", "Tabs/Upgrades"));
  StepSeconds(1);
  EXPECT_EQ(Page(), 0);
  EXPECT_EQ(SelectedTab(), 0);
  EXPECT_TRUE(Shown("LobbyUI", "Tabs/Upgrades/BackSelect"));
  EXPECT_TRUE(Shown("LobbyUI", "Tabs/Battle/BackUnselect"));

  // Swiping (the view sent on by code here) selects the tab of the page it lands on.
  Lobby().horizontalScrollSnap->GoToPage(1);
  StepSeconds(1);
  EXPECT_EQ(SelectedTab(), 1);
}

TEST_F(TabsTest, ALockedTabFliesItsNoticeAndKeepsThePage) {
  BootAt(1);
  ASSERT_TRUE(Shown("LobbyUI", "Tabs/Shop/BackLocked"));
  EXPECT_FALSE(Lobby().IsTabUnlocked(3));
  EXPECT_TRUE(Lobby().IsTabUnlocked(0));
  ASSERT_TRUE(Press("LobbyUI", "Tabs/Shop"));
  // The notice starts at the tab and flies up to its target above the tab bar.
  const engine::Ref<engine::GameObject> notice(FindUI(*driver, "Main/Canvas/FlyText/FlyText"));
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->GetComponentInChildren<engine::Text>()->text, "Locked");
  const engine::Vector3 tab = FindUI(*driver, PathOf("LobbyUI", "Tabs/Shop"))->transform()->position();
  const engine::Vector3 target = FindUI(*driver, PathOf("LobbyUI", "Tabs/LockTextTarget"))->transform()->position();
  EXPECT_NEAR(notice->transform()->position().x, tab.x, 1);
  EXPECT_NEAR(notice->transform()->position().y, tab.y, 1);
  StepSeconds(0.9f);
  ASSERT_TRUE(notice);
  EXPECT_NEAR(notice->transform()->position().y, target.y, 0.1f * (target.y - tab.y));
  EXPECT_EQ(Page(), 1);
  EXPECT_EQ(SelectedTab(), 1);
}

TEST_F(TabsTest, AnOpenedTabIsRevealedOnceWhenNoPopupStandsInTheWay) {
  // The items and heroes tabs open once the first level is won; the question about the
  // saved battle is open first, so the reveals wait for it.
  Boot();
  State().LevelsState.Level = 1;
  State().BattleSessionState = std::make_shared<BattleSessionState>();
  StepSeconds(2);
  ASSERT_TRUE(Visible("DialogYN"));
  EXPECT_FALSE(Visible("UnlockUI"));
  EXPECT_FALSE(State().UITabItemsState.GetOrCreateState("Tab2").IsOpenUIShowed);

  ASSERT_TRUE(Press("DialogYN", "Panel/Button2"));
  ASSERT_TRUE(StepUntil([&] { return Visible("UnlockUI"); }, 2));
  EXPECT_FALSE(Visible("DialogYN"));
  EXPECT_EQ(TextOf("UnlockUI", "Panel/Title"), "Items");
  EXPECT_TRUE(State().UITabItemsState.GetOrCreateState("Tab2").IsOpenUIShowed);
  EXPECT_FALSE(Shown("LobbyUI", "Tabs/Items/BackLocked"));
  EXPECT_TRUE(Shown("LobbyUI", "Tabs/Shop/BackLocked"));  // its level is still to be won

  // The reveal plays, asks for a tap, and the tap closes it. The heroes tab, which the same
  // level opens, is revealed next, once the first reveal is gone.
  for (const char* title : {"Items", "Heroes"}) {
    ASSERT_TRUE(StepUntil([&] { return Visible("UnlockUI") && TextOf("UnlockUI", "Panel/Title") == title; }, 2));
    StepSeconds(3.1f);
    ASSERT_TRUE(Shown("UnlockUI", "Panel/Tap")) << title;
    PointerDown(*driver, {540, 960});
    PointerUp(*driver, {540, 960});
    ASSERT_TRUE(StepUntil([&] { return !Visible("UnlockUI"); }, 1)) << title;
  }

  StepSeconds(2);
  EXPECT_FALSE(Visible("UnlockUI"));  // each shown once
  ASSERT_TRUE(Press("LobbyUI", "Tabs/Items"));
  StepSeconds(1);
  EXPECT_EQ(Page(), 2);
  EXPECT_EQ(SelectedTab(), 2);
}

}  // namespace
}  // namespace varnok::test
