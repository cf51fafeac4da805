// The tutorial's rules, shown with steps built beside the default ones in the real game:
// which step runs, what counts as done, what a step whose target is not there does, and
// what the kinds hold and free while they run.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/battle/flow/GameManager.h"
#include "game/core/GameState.h"
#include "game/items/StatUpgrade.h"
#include "game/items/UIIngameStatUpgrades.h"
#include "game/ui/battle/Ingame.h"
#include "game/ui/battle/IngameTabs.h"
#include "game/ui/shell/ActivateView.h"
#include "game/ui/shell/UIMain.h"
#include "game/ui/tutorial/TutorStepConditions.h"
#include "game/ui/tutorial/TutorialButton.h"
#include "game/ui/tutorial/TutorialButtonSteps.h"
#include "game/ui/tutorial/TutorialItemSteps.h"
#include "game/ui/tutorial/TutorialSequence.h"
#include "game/ui/tutorial/TutorialStep_ShowInfoUI.h"
#include "game/ui/tutorial/TutorialUpgradeSteps.h"
#include "tests/game/ui/tutorial/TutorialFixture.h"

namespace varnok::test {
namespace {

constexpr const char* kPause = "Main/Canvas/UIHolder/Ingame/Top/Pause";
constexpr const char* kDefenceTab = "Main/Canvas/UIHolder/Ingame/Bottom/Tabs/Defence";
constexpr const char* kStartBattle = "Pages/Content/Battle/StartBattle";

using Names = std::vector<std::string>;

class TutorialStepsTest : public TutorialFixture {
 protected:
  Ingame& Battle() { return *UIMain::main()->Get<Ingame>(); }

  TutorialStep_ShowInfoUI* Info(const std::string& name, const std::string& text, engine::GameObject* parent = nullptr) {
    auto* step = AddStep<TutorialStep_ShowInfoUI>(name, parent);
    step->_text = text;
    return step;
  }
  // Boots into the lobby after the first level, its tab reveals seen; no frame has run.
  void BootLobby() {
    Boot();
    State().LevelsState.Level = 1;
    for (int tab = 0; tab < 5; ++tab) State().UITabItemsState.GetOrCreateState("Tab" + std::to_string(tab)).IsOpenUIShowed = true;
  }
  // Boots into the first battle with the first level's two upgrade steps done, and one step
  // left that points at the defence tab behind a dark backdrop; no frame has run.
  TutorialStep_ButtonClick* BootAtTheDefenceTabStep() {
    Boot();
    State().TutorialState.CompletedSteps = {"FirstCoreUpgradeStep", "SecondCoreUpgradeStep"};
    auto* step = AddStep<TutorialStep_ButtonClick>("Defence");
    step->_button = engine::PathRef<TutorialButton>(kDefenceTab);
    step->_isDarkBackground = true;
    UseOnly({step});
    return step;
  }
  // Waits for the tutorial popup to open and closes it.
  void CloseInfo() {
    ASSERT_TRUE(PlayUntilHighlight([] { return false; }, 2));
    ASSERT_TRUE(Press("ShowTutorialInfoUI", "Panel/Close"));
  }
};

TEST_F(TutorialStepsTest, TheFirstStepNotDoneWhoseConditionsHoldRunsAndOneCompleteAtOnceSkipsItsSetup) {
  Boot();
  auto* never = Info("Never", "never shown");
  never->conditions.push_back(std::make_shared<TutorStepCondition_LevelComplete>());
  static_cast<TutorStepCondition_LevelComplete&>(*never->conditions.back())._level = 5;
  auto* already = AddStep<TutorialStep_ItemEquipClick>("Already");  // no item details open
  auto* later = Info("Later", "shown second");
  auto* twin = Info("Already", "a step of a done step's name");
  UseOnly({never, already, later, twin});

  Step();
  EXPECT_EQ(Completed(), Names{"Already"});
  EXPECT_TRUE(Logged("Complete step = Already"));
  EXPECT_FALSE(Logged("Start step = Already"));
  Step();
  EXPECT_EQ(Running(), "Later");
  EXPECT_EQ(TextOf("ShowTutorialInfoUI", "Panel/Text"), "shown second");
  CloseInfo();
  Step();
  // The twin shares the done name, so it never runs; the first step still waits.
  EXPECT_EQ(Completed(), (Names{"Already", "Later"}));
  EXPECT_EQ(Running(), "");
  EXPECT_FALSE(State().TutorialState.IsDone);
  StepSeconds(1);
  EXPECT_EQ(ReportedSteps(), (Names{"Already", "Later"}));
}

// A sub-step that is already complete when its turn comes counts as done at once; the
// sequence then goes on and ends, and with it the tutorial.
TEST_F(TutorialStepsTest, ASequenceCountsASubStepThatIsAlreadyCompleteAndEnds) {
  Boot();
  auto* sequence = AddStep<TutorialSequence>("Intro");
  auto* seen = AddStep<TutorialStep_ItemEquipClick>("Seen", sequence->gameObject());
  auto* read = Info("Read", "read me", sequence->gameObject());
  sequence->steps = {seen, read};
  UseOnly({sequence});

  Step(2);
  EXPECT_EQ(Running(), "Intro");
  EXPECT_EQ(Completed(), Names{"Seen"});
  EXPECT_FALSE(Logged("Start step = Seen"));
  CloseInfo();
  Step();
  EXPECT_EQ(Completed(), (Names{"Seen", "Read", "Intro"}));
  EXPECT_TRUE(State().TutorialState.IsDone);
}

// Each kind whose target is not there logs it and is done in the frame it starts, and the
// battle's buttons stay pressable: nothing waits behind the backdrop for what cannot come.
TEST_F(TutorialStepsTest, AStepWhoseTargetIsMissingLogsAndCompletesAtOnce) {
  struct Case {
    const char* name;
    std::function<TutorialStep*()> make;
  };
  const std::vector<Case> cases = {
      {"NoSuchButton",
       [this] {
         auto* step = AddStep<TutorialStep_ButtonClick>("NoSuchButton");
         step->_button = engine::PathRef<TutorialButton>("Main/Canvas/UIHolder/Ingame/Bottom/Tabs/Nowhere");
         step->_isDarkBackground = true;
         return step;
       }},
      {"NoButtonSet", [this] { return AddStep<TutorialStep_ButtonClick>("NoButtonSet"); }},
      {"LockedTab",  // the first level keeps it locked until its core upgrades are bought
       [this] {
         auto* step = AddStep<TutorialStep_ButtonClick>("LockedTab");
         step->_button = engine::PathRef<TutorialButton>(kDefenceTab);
         return step;
       }},
      {"ClosedPopupsButton",
       [this] {
         auto* step = AddStep<TutorialStep_ButtonClick>("ClosedPopupsButton");
         step->_button = engine::PathRef<TutorialButton>("Main/Canvas/UIHolder/ItemInfoUI/Panel/Equip");
         return step;
       }},
      {"NoHeroLeft", [this] { return AddStep<TutorialStep_ButtonClickHero>("NoHeroLeft"); }},
      {"NoSuchUpgrade",
       [this] {
         auto* step = AddStep<TutorialStep_BuyUpgrade>("NoSuchUpgrade");
         step->_upgradeName = "no_such_upgrade";
         return step;
       }},
      {"NoItem", [this] { return AddStep<TutorialStep_ItemClick>("NoItem"); }},
      {"NoTab",
       [this] {
         auto* step = AddStep<TutorialStep_TabItem>("NoTab");
         step->button = engine::PathRef<engine::Button>("Main/Canvas/UIHolder/LobbyUI/Tabs/Nowhere");
         return step;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Boot();
    UseOnly({c.make()});
    Step();
    EXPECT_EQ(Completed(), Names{c.name});
    EXPECT_FALSE(BackdropUp());
    bool logged = false;
    for (const auto& record : log->Records())
      logged = logged || (record.level == engine::LogLevel::Error && record.text.find(c.name) != std::string::npos);
    EXPECT_TRUE(logged);
    for (const auto& button : Battle().UIStatUpgrades()->StatUpgrades()) EXPECT_FALSE(button->lockUpgradeButtonByTutorial);
    EXPECT_TRUE(test::Press(*driver, kPause));
    ShutDown();
  }
}

TEST_F(TutorialStepsTest, AHighlightedButtonSwitchedOffLetsPressesThroughAndIsLiftedAgainWhenBack) {
  // The first level opens its defence tab with these two done.
  auto* step = BootAtTheDefenceTabStep();
  Step();
  TutorialButton& tab = *step->_button.get();
  EXPECT_TRUE(BackdropUp());
  EXPECT_TRUE(tab.WasSetTutorialOrder());
  EXPECT_NE(test::Press(*driver, kPause).reason.find("covered by"), std::string::npos);

  tab.gameObject()->SetActive(false);
  Step();
  EXPECT_FALSE(BackdropUp());
  EXPECT_FALSE(tab.WasSetTutorialOrder());
  tab.gameObject()->SetActive(true);
  Step();
  EXPECT_TRUE(BackdropUp());
  EXPECT_TRUE(tab.WasSetTutorialOrder());

  ASSERT_TRUE(test::Press(*driver, kDefenceTab));
  Step();
  EXPECT_EQ(Completed(), (Names{"FirstCoreUpgradeStep", "SecondCoreUpgradeStep", "Defence"}));
  EXPECT_FALSE(BackdropUp());
  EXPECT_FALSE(tab._canvas->overrideSorting);
  EXPECT_FALSE(tab._hand->gameObject()->activeSelf());
}

// A level-up while the step waits opens the perk choice, and the upgrade panel with the tab
// on it slides off the screen under it: the backdrop lets the choice through and comes back
// with the tab.
TEST_F(TutorialStepsTest, AHighlightedButtonSlidOffTheScreenLetsThePerkChoiceThrough) {
  BootAtTheDefenceTabStep();
  Step();
  ASSERT_TRUE(BackdropUp());

  Gm().SetTotalExp(Gm().TotalExp() + Gm().ExpToNextLevel);
  ASSERT_TRUE(StepUntil([&] { return Pressable("PerkChangeUI", "Panel/Cards/Card0") && !BackdropUp(); }, 5))
      << "the backdrop holds the perk choice";
  EXPECT_EQ(test::Press(*driver, kDefenceTab).reason, "outside the screen");
  ASSERT_TRUE(Press("PerkChangeUI", "Panel/Cards/Card0"));
  ASSERT_TRUE(StepUntil([&] { return !Visible("PerkChangeUI") && BackdropUp(); }, 5));

  ASSERT_TRUE(test::Press(*driver, kDefenceTab));
  Step();
  EXPECT_EQ(Completed(), (Names{"FirstCoreUpgradeStep", "SecondCoreUpgradeStep", "Defence"}));
}

TEST_F(TutorialStepsTest, BuyingANamedBattleUpgradeHoldsTheOtherButtonsOnlyWhenAskedTo) {
  for (const bool lockOther : {true, false}) {
    SCOPED_TRACE(lockOther);
    Boot();
    auto* step = AddStep<TutorialStep_BuyUpgrade>("Damage");
    step->_upgradeName = "damage";
    step->_lockOther = lockOther;
    UseOnly({step});
    Step();
    Gm().SetCoreCurrency(1000);
    const auto& buttons = Battle().UIStatUpgrades()->StatUpgrades();
    StatUpgrade& damage = *buttons[0];
    StatUpgrade& speed = *buttons[1];
    EXPECT_TRUE(damage.TutorialHand()->activeInHierarchy());
    EXPECT_EQ(speed.UpgradeButton()->interactable, !lockOther);
    EXPECT_EQ(Highlighted(), std::vector<engine::Button*>{damage.UpgradeButton()});
    ASSERT_TRUE(PressHighlighted());
    EXPECT_EQ(Completed(), Names{"Damage"});
    EXPECT_FALSE(damage.TutorialHand()->activeSelf());
    EXPECT_TRUE(speed.UpgradeButton()->interactable);
    ShutDown();
  }
}

// The lobby leaves its battle button's flag raised for a running step that waits on it; the
// flag is lowered once that step is done, so the next press starts the battle.
TEST_F(TutorialStepsTest, AStepWaitingForTheBattleButtonHoldsTheBattleUntilItIsDone) {
  BootLobby();
  auto* step = Info("BeforeBattle", "one more thing");
  step->conditions.push_back(std::make_shared<TutorStepCondition_ReadyStartBattle>());
  UseOnly({step});
  Step();
  ASSERT_TRUE(Visible("LobbyUI"));
  EXPECT_EQ(Running(), "");
  ASSERT_TRUE(Press("LobbyUI", kStartBattle));
  Step(3);
  EXPECT_EQ(Running(), "BeforeBattle");
  EXPECT_EQ(Gm().bc, nullptr);
  EXPECT_TRUE(Gm().IsReadyStartBattle);
  CloseInfo();
  Step();
  EXPECT_FALSE(Gm().IsReadyStartBattle);
  EXPECT_EQ(Gm().bc, nullptr);
  StepSeconds(1);
  StartBattleFromLobby();
}

TEST_F(TutorialStepsTest, ATabStepHoldsTheBattleButtonUntilItsTabIsPressed) {
  BootLobby();
  auto* step = AddStep<TutorialStep_TabItem>("Upgrades");
  step->button = engine::PathRef<engine::Button>(PathOf("LobbyUI", "Tabs/Upgrades"));
  UseOnly({step});
  Step();
  EXPECT_EQ(Running(), "Upgrades");
  EXPECT_EQ(test::Press(*driver, PathOf("LobbyUI", kStartBattle)).reason, "not interactable");
  ASSERT_TRUE(Press("LobbyUI", "Tabs/Upgrades"));
  Step();
  EXPECT_EQ(Completed(), Names{"Upgrades"});
  EXPECT_TRUE(Pressable("LobbyUI", kStartBattle));
}

TEST_F(TutorialStepsTest, ConditionsReadTheGameAsItIsNow) {
  Boot();
  UseOnly({});
  Step();
  TutorStepCondition_IsAnyPopup noPopup;
  TutorStepCondition_LevelComplete firstWon;  // _level 0
  TutorStepCondition_CanBuyUpgrade battleDamage;
  battleDamage._statType = StatType::BonusDamage;
  TutorStepCondition_IsAnyHeroUnlocked heroOpened;
  TutorStepCondition_IngameUITab defenceTab;
  defenceTab._index = 1;

  EXPECT_TRUE(noPopup.IsDone());
  EXPECT_FALSE(firstWon.IsDone());
  EXPECT_FALSE(battleDamage.IsDone());  // 0 coins
  EXPECT_FALSE(heroOpened.IsDone());    // the hero open at the start does not count
  EXPECT_FALSE(defenceTab.IsDone());

  UIMain::main()->ShowScreen("PauseUI");
  EXPECT_FALSE(noPopup.IsDone());
  UIMain::main()->HideScreen("PauseUI");
  EXPECT_FALSE(noPopup.IsDone());  // until it has closed
  StepSeconds(1);
  EXPECT_TRUE(noPopup.IsDone());

  Gm().SetCoreCurrency(1000);
  EXPECT_TRUE(battleDamage.IsDone());
  Battle().SetSelectTab(1);
  EXPECT_TRUE(defenceTab.IsDone());
  State().LevelsState.Level = 1;
  EXPECT_TRUE(firstWon.IsDone());
  State().PlayerState.OpenHeroes.push_back("hero_gunner");
  EXPECT_TRUE(heroOpened.IsDone());
}

}  // namespace
}  // namespace varnok::test
