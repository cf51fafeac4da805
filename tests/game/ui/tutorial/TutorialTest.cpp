// The tutorial as a new player meets it in the real game: its popup and highlighted
// buttons lead from the first battle through the lobby to the second, a restart resumes
// it, and the skip ends it.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "game/battle/flow/GameManager.h"
#include "game/core/AutoSaveController.h"
#include "game/ui/battle/Ingame.h"
#include "game/ui/battle/IngameTabs.h"
#include "game/items/StatUpgrade.h"
#include "game/items/UIIngameStatUpgrades.h"
#include "game/ui/shell/UIMain.h"
#include "game/ui/tutorial/ShowTutorialInfoUI.h"
#include "game/ui/tutorial/TutorialController.h"
#include "tests/game/ui/tutorial/TutorialFixture.h"
#include "tests/support/TempDir.h"

namespace varnok::test {
namespace {

constexpr const char* kPause = "Main/Canvas/UIHolder/Ingame/Top/Pause";

class TutorialTest : public TutorialFixture {
 protected:
  Ingame& Battle() { return *UIMain::main()->Get<Ingame>(); }
  bool TabUsable(int index) { return Battle().tabButtons[static_cast<size_t>(index)]->button->interactable; }
  std::string InfoText() { return TextOf("ShowTutorialInfoUI", "Panel/Text"); }

  // What the game itself asks of the player beside the tutorial: a tap closes a tab's reveal,
  // a reward popup is claimed, and once the tutorial has shown the reward line and holds
  // nothing, its ready chests are taken.
  void AnswerTheGame() {
    if (Shown("UnlockUI", "Panel/Tap")) {
      PointerDown(*driver, {540, 960});
      PointerUp(*driver, {540, 960});
    }
    for (const char* popup : {"SubscribeRewardUI", "RewardUI"})
      if (Pressable(popup, "Panel/Claim")) (void)Press(popup, "Panel/Claim");
    if (!TutorialController::IsStepDone("RewardsStep") || TutorialController::IsStepRunning()) return;
    for (const LevelReward& reward : Gm().AllLevelRewards()) {
      const std::string chest = "Pages/Content/Battle/RewardLine/Viewport/Content/" + reward.id + "/Ready";
      if (Pressable("LobbyUI", chest) && Press("LobbyUI", chest)) return;
    }
  }

  // Answers every step in the lobby, and what the game asks beside them, until a battle
  // starts; the name of the step each answer was for, in order.
  std::vector<std::string> PlayLobby() {
    std::vector<std::string> answered;
    while (!Gm().bc && !HasFailure()) {
      const bool pointed = StepUntil(
          [&] {
            AnswerTheGame();
            const std::vector<engine::Button*> buttons = Highlighted();
            return Gm().bc != nullptr ||
                   std::any_of(buttons.begin(), buttons.end(), [&](engine::Button* b) { return Reachable(b); });
          },
          20);
      EXPECT_TRUE(pointed) << "the lobby waits for nothing the tutorial shows, after " << answered.size();
      if (!pointed || Gm().bc) break;
      answered.push_back(Running());
      EXPECT_TRUE(PressHighlighted());
    }
    return answered;
  }

  // Plays the first battle to its end, answering every step; the name of the step each
  // answer was for, in order.
  std::vector<std::string> PlayFirstBattle() {
    std::vector<std::string> answered;
    while (true) {
      EXPECT_TRUE(PlayUntilHighlight([&] { return !Gm().bc; }, 300)) << "the battle neither ended nor went on";
      if (!Gm().bc || HasFailure()) break;
      answered.push_back(Running());
      // Above the backdrop only the highlighted button takes a press.
      if (BackdropUp()) {
        EXPECT_NE(test::Press(*driver, kPause).reason.find("covered by"), std::string::npos);
      }
      EXPECT_TRUE(PressHighlighted());
    }
    return answered;
  }
};

TEST_F(TutorialTest, ANewPlayerIsLedFromTheFirstBattleToTheSecondByWhatTheTutorialShows) {
  BootAt(0);
  ASSERT_EQ(Running(), "BattleIntroStep");
  EXPECT_TRUE(Visible("ShowTutorialInfoUI"));
  EXPECT_NE(InfoText().find("Welcome"), std::string::npos);
  StepSeconds(1);
  EXPECT_EQ(engine::Time::timeScale(), 0);  // the popup holds the battle while it is read
  EXPECT_FALSE(TabUsable(1));
  ASSERT_TRUE(PressHighlighted());

  const std::vector<std::string> answered = PlayFirstBattle();
  EXPECT_EQ(answered, (std::vector<std::string>{"FirstCoreUpgradeStep", "FirstCoreUpgradeStep", "SecondCoreUpgradeStep",
                                                "DefenceTabStep", "DefenceTabStep", "HealthUpgradeStep"}));
  EXPECT_EQ(Completed(),
            (std::vector<std::string>{"BattleIntroStep", "FirstCoreUpgradeInfo", "FirstCoreUpgradeBuy",
                                      "FirstCoreUpgradeStep", "SecondCoreUpgradeStep", "DefenceTabInfo",
                                      "DefenceTabClick", "DefenceTabStep", "HealthUpgradeStep"}));
  // The battle was won, with the tab the two core upgrades opened; nothing is held any more.
  ASSERT_TRUE(StepUntil([&] { return Pressable("RoundWin", "Tap"); }, 10));
  EXPECT_TRUE(TabUsable(1));
  EXPECT_FALSE(TabUsable(2));
  EXPECT_FALSE(BackdropUp());
  EXPECT_EQ(Running(), "");
  ASSERT_TRUE(Press("RoundWin", "Tap"));
  ASSERT_TRUE(StepUntil([&] { return Visible("LobbyUI") && !Gm().Level; }, 2));

  // The lobby: the items and heroes tabs are revealed (a tap closes each reveal), then the
  // steps lead to a lasting upgrade and to the reward line, whose chests pay the first item
  // and a hero's parts, then to the item, the hero and the next battle.
  EXPECT_EQ(PlayLobby(), (std::vector<std::string>{"LobbyIntroStep", "LobbyUpgradeStep", "LobbyUpgradeStep",
                                                   "LobbyUpgradeStep", "LobbyUpgradeStep", "RewardsStep",
                                                   "RewardsStep", "FirstItemStep",
                                                   "FirstItemStep", "FirstItemStep", "FirstItemStep",
                                                   "FirstHeroStep", "FirstHeroStep", "FirstHeroStep",
                                                   "FirstHeroStep", "FirstHeroStep", "NextBattleStep",
                                                   "NextBattleStep", "NextBattleStep"}));
  ASSERT_TRUE(StepUntil([&] { return Gm().bc != nullptr; }, 2));
  EXPECT_EQ(State().LevelsState.Level, 1);
  EXPECT_EQ(State().PlayerState.BuyStaticUpgradeCount, 1);
  ASSERT_EQ(State().PlayerState.ItemStates.size(), 1u);
  EXPECT_TRUE(State().PlayerState.ItemStates.front()->IsEquip);
  EXPECT_EQ(State().PlayerState.OpenHeroes, std::vector<std::string>{"hero_gunner"});
  EXPECT_EQ(Gm().CurrentChar()->id, "hero_gunner");  // the second battle is the new hero's
  EXPECT_TRUE(State().TutorialState.IsDone);
  // The second battle is the player's own: the tutorial points at nothing any more.
  StepSeconds(3);
  EXPECT_TRUE(Highlighted().empty());
  EXPECT_FALSE(BackdropUp());
  StepSeconds(1);
  EXPECT_EQ(ReportedSteps(), Completed());
}

TEST_F(TutorialTest, ARestartResumesWithTheFirstStepNotDone) {
  TempDir dir("varnok-tutorial");
  driverOptions.dataDir = dir.path();
  BootAt(0);
  ASSERT_TRUE(PlayUntilHighlight([] { return false; }, 2));
  ASSERT_TRUE(PressHighlighted());  // the welcome
  Gm().SetCoreCurrency(1000);
  for (const char* what : {"its text", "the damage upgrade"}) {
    ASSERT_TRUE(PlayUntilHighlight([] { return false; }, 5)) << what;
    ASSERT_TRUE(PressHighlighted()) << what;
  }
  ASSERT_TRUE(StepUntil([&] { return Running() == "SecondCoreUpgradeStep"; }, 5));
  ASSERT_TRUE(AutoSaveController::TrySave(true));

  ShutDown();
  Boot();
  Step();
  // The running step was not completed, so it comes back, and nothing before it does.
  EXPECT_EQ(Completed(), (std::vector<std::string>{"BattleIntroStep", "FirstCoreUpgradeInfo", "FirstCoreUpgradeBuy",
                                                   "FirstCoreUpgradeStep"}));
  EXPECT_FALSE(Visible("ShowTutorialInfoUI"));
  EXPECT_FALSE(TabUsable(1));
  Gm().SetCoreCurrency(1000);
  ASSERT_TRUE(PlayUntilHighlight([] { return false; }, 5));
  EXPECT_EQ(Running(), "SecondCoreUpgradeStep");
  ASSERT_TRUE(PressHighlighted());
  EXPECT_TRUE(TabUsable(1));
}

TEST_F(TutorialTest, SkippingEndsTheTutorialAndTheBattleGoesOn) {
  BootAt(0);
  ASSERT_TRUE(PlayUntilHighlight([] { return false; }, 2));
  ASSERT_TRUE(Press("ShowTutorialInfoUI", "Panel/Skip"));
  StepSeconds(1);
  EXPECT_TRUE(State().TutorialState.IsDone);
  EXPECT_FALSE(Visible("ShowTutorialInfoUI"));
  EXPECT_EQ(engine::Time::timeScale(), 1);
  // Every step counts as done: the battle screen's tabs open and nothing points anywhere.
  for (const auto& step : Tutorial().steps)
    EXPECT_NE(std::find(Completed().begin(), Completed().end(), step->StepName()), Completed().end()) << step->StepName();
  Gm().SetCoreCurrency(1000);
  StepSeconds(2);
  EXPECT_FALSE(Tutorial().HasCurrentStep());
  EXPECT_TRUE(Highlighted().empty());
  const auto& upgrades = Battle().UIStatUpgrades()->StatUpgrades();
  EXPECT_TRUE(upgrades[0]->UpgradeButton()->interactable);
  EXPECT_TRUE(upgrades[1]->UpgradeButton()->interactable);
}

}  // namespace
}  // namespace varnok::test
