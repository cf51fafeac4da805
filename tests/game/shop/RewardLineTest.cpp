// The lobby's level reward line as a player meets it: levels cleared open their chests,
// the line centres the chest that matters most, a ready chest is taken through the reward
// popup and granted once on the claim, and duplicate reward ids never load.
#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/PlayerHolder.h"
#include "game/shop/levelreward/LevelReward_Chest.h"
#include "game/shop/levelreward/RewardLine.h"
#include "game/shop/rewards/LevelRewardPickup_Icon.h"
#include "game/shop/rewards/RewardUI.h"
#include "game/ui/tutorial/TutorialController.h"
#include "game/ui/tutorial/TutorialStep.h"
#include "game/ui/shell/UIMain.h"
#include "tests/game/shop/ShopFixture.h"

namespace varnok::test {
namespace {

constexpr const char* kLinePath = "Pages/Content/Battle/RewardLine";
constexpr const char* kLineContent = "Pages/Content/Battle/RewardLine/Viewport/Content/";

// A tutorial step that runs until the test ends.
class EndlessStep : public TutorialStep {
 public:
  bool IsComplete() override { return false; }
};

class RewardLineTest : public ShopFixture {
 protected:

  // The lobby on saved level `level`, on its battle page, with `open` and `taken` rewards.
  void EnterLobby(int level, std::vector<std::string> open, std::vector<std::string> taken = {}) {
    OpenShop(level, [&](GameState& s) {
      s.LevelsState.LevelReward_Open = std::move(open);
      s.LevelsState.LevelReward_Taken = std::move(taken);
    });
    ASSERT_TRUE(Press("LobbyUI", "Tabs/Battle"));
    StepSeconds(1);
    ASSERT_TRUE(Line().IsBuilt());
  }
  RewardLine& Line() { return *FindUI(*driver, PathOf("LobbyUI", kLinePath))->GetComponent<RewardLine>(); }
  LevelReward_Chest* Chest(const std::string& id) {
    engine::GameObject* object = FindUI(*driver, PathOf("LobbyUI", kLineContent + id));
    return object ? object->GetComponent<LevelReward_Chest>() : nullptr;
  }
  std::string Target() {
    const LevelReward_Chest* chest = Line().ScrollTarget();
    return chest ? chest->reward->id : "<none>";
  }
  // How far the chest's centre lies from the centre of the line's view, in canvas units.
  float OffCentre(const std::string& id) {
    const engine::DrawRect view = RectOf("LobbyUI", std::string(kLinePath) + "/Viewport");
    const engine::DrawRect chest = RectOf("LobbyUI", kLineContent + id);
    return (chest.x + chest.width / 2) - (view.x + view.width / 2);
  }
  ::testing::AssertionResult Take(const std::string& id) { return Press("LobbyUI", kLineContent + id + "/Ready"); }
  // The reward popup's icons as the player reads them: (picture's reward count) per icon.
  std::vector<int> PopupCounts() {
    std::vector<int> counts;
    for (const auto& icon : UIMain::main()->Get<RewardUI>()->Icons()) counts.push_back(icon->Count());
    return counts;
  }
  int Items() { return static_cast<int>(State().PlayerState.ItemStates.size()); }
};

TEST_F(RewardLineTest, ClearingTheFirstLevelOpensItsChestsAndTheyAreTakenInOrder) {
  Boot();  // a new player: straight into the first level's battle
  for (int tab = 0; tab < 5; ++tab) State().UITabItemsState.GetOrCreateState("Tab" + std::to_string(tab)).IsOpenUIShowed = true;
  Step();
  ASSERT_NE(Gm().bc, nullptr);
  SkipToLastWave();
  EndCurrentWave();
  ASSERT_TRUE(StepUntil([&] { return Shown("RoundWin", "Tap"); }, 20));
  EXPECT_EQ(State().LevelsState.LevelReward_Open, (std::vector<std::string>{"Level_00_reward_1", "Level_00_reward_2"}));
  ASSERT_TRUE(Press("RoundWin", "Tap"));
  ASSERT_TRUE(StepUntil([&] { return Visible("LobbyUI") && !Visible("RoundWin"); }, 5));
  StepSeconds(1);

  ASSERT_NE(Chest("Level_00_reward_1"), nullptr);
  EXPECT_TRUE(Chest("Level_00_reward_1")->IsReadyToOpen());
  EXPECT_TRUE(Chest("Level_00_reward_2")->IsReadyToOpen());
  EXPECT_TRUE(Chest("Level_01_reward_1")->IsLocked());
  EXPECT_EQ(TextOf("LobbyUI", kLineContent + std::string("Level_00_reward_1/Title")), "Halfway there");
  EXPECT_EQ(Target(), "Level_00_reward_1");

  const double meta = WalletMeta();
  ASSERT_TRUE(Take("Level_00_reward_1"));
  ASSERT_TRUE(RevealEnds());
  EXPECT_EQ(PopupCounts(), std::vector<int>{25});
  EXPECT_EQ(WalletMeta(), meta);  // granted on the claim, not before
  ASSERT_TRUE(Claim());
  EXPECT_EQ(WalletMeta(), meta + 25);
  EXPECT_FALSE(Chest("Level_00_reward_1")->IsReadyToOpen());
  EXPECT_TRUE(Shown("LobbyUI", kLineContent + std::string("Level_00_reward_1/Open")));
  EXPECT_EQ(Target(), "Level_00_reward_2");
  EXPECT_EQ(SavedOnDisk()["LevelsState"]["LevelReward_Taken"], nlohmann::json::array({"Level_00_reward_1"}));

  ASSERT_TRUE(Take("Level_00_reward_2"));
  ASSERT_TRUE(RevealEnds());
  ASSERT_TRUE(Claim());
  EXPECT_EQ(Items(), 1);
  EXPECT_EQ(Held("KeySilver"), 1);
  EXPECT_EQ(Target(), "Level_01_reward_1");  // nothing ready: the first locked one
  EXPECT_EQ(SavedOnDisk()["PlayerState"]["ItemStates"].size(), 1u);
}

TEST_F(RewardLineTest, TheLineCentresTheFirstReadyChestElseTheFirstLockedElseTheLast) {
  EnterLobby(6, {"Level_00_reward_1", "Level_00_reward_2", "Level_01_reward_1", "Level_01_reward_2", "Level_02_reward_1",
                 "Level_02_reward_2", "Level_03_reward_1", "Level_03_reward_2", "Level_04_reward_1", "Level_04_reward_2",
                 "Level_05_reward_1"},
             {"Level_00_reward_1", "Level_00_reward_2", "Level_01_reward_1", "Level_01_reward_2", "Level_02_reward_1",
              "Level_02_reward_2", "Level_03_reward_1", "Level_03_reward_2"});
  EXPECT_EQ(Target(), "Level_04_reward_1");
  EXPECT_NEAR(OffCentre("Level_04_reward_1"), 0, 1);

  struct Case {
    std::vector<std::string> open, taken;
    std::string target;
  };
  std::vector<std::string> all;
  for (const LevelReward& r : Gm().AllLevelRewards()) all.push_back(r.id);
  const Case cases[] = {
      {{"Level_00_reward_1", "Level_00_reward_2"}, {"Level_00_reward_1"}, "Level_00_reward_2"},
      {{"Level_00_reward_1"}, {"Level_00_reward_1"}, "Level_00_reward_2"},
      {all, all, all.back()},
  };
  for (const Case& c : cases) {
    State().LevelsState.LevelReward_Open = c.open;
    State().LevelsState.LevelReward_Taken = c.taken;
    // Shown again, the line sets its chests up anew and scrolls.
    Line().gameObject()->SetActive(false);
    Line().gameObject()->SetActive(true);
    StepSeconds(0.5f);
    EXPECT_EQ(Target(), c.target);
  }
  // The last chest cannot come to the centre: the line stops at its end.
  const engine::ScrollRect* scroll = Line().sRect.get();
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 1);
}

TEST_F(RewardLineTest, EveryRewardHasOneChestWithAPointBetweenTwoAndNoneAfterTheLast) {
  EnterLobby(3, {});
  const engine::Transform* content = Line().content.get();
  const size_t rewards = Gm().AllLevelRewards().size();
  ASSERT_EQ(Line().chests.size(), rewards);
  ASSERT_EQ(content->childCount(), static_cast<int>(2 * rewards - 1));
  for (int i = 0; i < content->childCount(); ++i)
    EXPECT_EQ(content->GetChild(i)->gameObject()->GetComponent<LevelReward_Chest>() != nullptr, i % 2 == 0) << i;
  // The line sits whole on the page, above the tab bar and below the battle button.
  const engine::DrawRect line = RectOf("LobbyUI", kLinePath);
  const engine::DrawRect tabs = RectOf("LobbyUI", "Tabs");
  const engine::DrawRect button = RectOf("LobbyUI", "Pages/Content/Battle/StartBattle");
  EXPECT_GE(line.y, tabs.y + tabs.height);
  EXPECT_LE(line.y + line.height, button.y);
  EXPECT_EQ(Overflowing("LobbyUI", kLineContent + Line().chests.front()->gameObject()->name()), std::vector<std::string>{});
}

TEST_F(RewardLineTest, AClaimGrantsOnceEvenForAChestGoneMeanwhileAndNeverForATakenReward) {
  EnterLobby(3, {"Level_00_reward_1"});
  const double meta = WalletMeta();
  ASSERT_TRUE(Take("Level_00_reward_1"));
  Chest("Level_00_reward_1")->OnTake();  // a second press before the popup is up
  ASSERT_TRUE(RevealEnds());
  engine::DestroyImmediate(Chest("Level_00_reward_1")->gameObject());
  ASSERT_TRUE(Claim());
  EXPECT_EQ(WalletMeta(), meta + 25);
  EXPECT_EQ(State().LevelsState.LevelReward_Taken, std::vector<std::string>{"Level_00_reward_1"});

  // A chest still showing the reward as ready (set up before it was taken) gives nothing.
  LevelReward_Chest* stale = Line().chests.back().get();
  stale->Setup(Gm().AllLevelRewards().front());
  stale->OnTake();
  Step();
  EXPECT_FALSE(Visible("RewardUI"));
  EXPECT_EQ(WalletMeta(), meta + 25);
}

// The battle starts a frame after its button is pressed; a chest taken in that frame opens
// its popup over the lobby, and the battle waits for the player to press its button again.
TEST_F(RewardLineTest, AChestTakenAsTheBattleStartsKeepsThePlayerInTheLobby) {
  EnterLobby(3, {"Level_00_reward_1"});
  const double meta = WalletMeta();
  ASSERT_TRUE(Press("LobbyUI", "Pages/Content/Battle/StartBattle"));
  ASSERT_TRUE(Take("Level_00_reward_1"));
  Step(2);
  EXPECT_EQ(Gm().bc, nullptr);
  EXPECT_TRUE(Visible("LobbyUI"));
  ASSERT_TRUE(RevealEnds());
  ASSERT_TRUE(Claim());
  EXPECT_EQ(WalletMeta(), meta + 25);
  EXPECT_EQ(State().LevelsState.LevelReward_Taken, std::vector<std::string>{"Level_00_reward_1"});
  EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u);

  ASSERT_TRUE(Press("LobbyUI", "Pages/Content/Battle/StartBattle"));
  Step(2);
  EXPECT_NE(Gm().bc, nullptr);
}

TEST_F(RewardLineTest, ATakeDuringATutorialStepDoesNothing) {
  EnterLobby(3, {"Level_00_reward_1"});
  TutorialController* tutorial = TutorialController::Instance();
  ASSERT_NE(tutorial, nullptr);
  tutorial->currentStep = engine::GameObject::Create("EndlessStep")->AddComponent<EndlessStep>();
  ASSERT_TRUE(TutorialController::IsStepRunning());
  ASSERT_TRUE(Take("Level_00_reward_1"));
  Step();
  EXPECT_FALSE(Visible("RewardUI"));
  EXPECT_TRUE(Chest("Level_00_reward_1")->IsReadyToOpen());
}

TEST_F(RewardLineTest, ARandomCurrencyIsRolledWhenThePopupOpensAndGrantedAsShown) {
  EnterLobby(3, {"Level_00_reward_1"});
  LevelReward_Chest* chest = Chest("Level_00_reward_1");
  chest->reward->rewards = {{RewardType::Currency, 6, "ChestPartsDrop", ""}};
  const double before = WalletMeta() + Held("KeySilver") + Held("TokenWeapon") + Held("TokenArmor") +
                        Held("TokenAccesory") + Held("TokenHelmet") + Held("TokenBackpack") + Held("TokenBoots");
  ASSERT_TRUE(Take("Level_00_reward_1"));
  ASSERT_TRUE(RevealEnds());
  int shown = 0;
  for (int count : PopupCounts()) shown += count;
  ASSERT_TRUE(Claim());
  const double after = WalletMeta() + Held("KeySilver") + Held("TokenWeapon") + Held("TokenArmor") +
                       Held("TokenAccesory") + Held("TokenHelmet") + Held("TokenBackpack") + Held("TokenBoots");
  EXPECT_EQ(after - before, shown);
  EXPECT_EQ(shown, 6);
}

TEST(LevelRewardContent, TwoRewardsWithOneIdAreALoadError) {
  RegisterLobbyTestTypes();
  const auto level = [](const std::string& name, const std::string& id) {
    return R"({"$type": "Template", "name": ")" + name + R"(", "components": [{"$type": "Level", "rewards": [
               {"id": ")" + id + R"(", "time": 10, "rewards": []}]}]})";
  };
  const std::string config = R"({"$type": "LevelsConfig", "Levels": [{"LevelName": "A"}, {"LevelName": "B"}],
      "LevelTemplates": [{"$ref": "levels/a"}, {"$ref": "levels/b"}]})";
  for (const bool duplicate : {false, true}) {
    engine::AssetDatabase db;
    const bool loaded = db.LoadFromMemory({{"levels/a", level("A", "first")},
                                           {"levels/b", level("B", duplicate ? "first" : "second")},
                                           {"levels", config}});
    EXPECT_EQ(loaded, !duplicate) << db.ErrorReport();
    if (duplicate) {
      EXPECT_NE(db.ErrorReport().find("\"first\""), std::string::npos) << db.ErrorReport();
    }
  }
}

}  // namespace
}  // namespace varnok::test
