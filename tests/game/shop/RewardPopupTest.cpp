// The reward popups in the booted game: the reveal's pace, the claim, the extra buttons,
// and what a reward may grant while a battle runs.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/text/Text.h"
#include "game/GameModule.h"
#include "game/battle/BattleSession.h"
#include "game/battle/flow/AssetsManager.h"
#include "game/battle/flow/BattleScreens.h"
#include "game/battle/flow/GameManager.h"
#include "game/core/Facade.h"
#include "game/core/GameStateManager.h"
#include "game/core/PlayerHolder.h"
#include "game/perks/PerkTypes.h"
#include "game/perks/PerkTypesB.h"
#include "game/perks/PerkTypesC.h"
#include "game/shop/rewards/LevelRewardPickup_Icon.h"
#include "game/shop/rewards/RewardRecord.h"
#include "game/shop/rewards/RewardTypes.h"
#include "game/shop/rewards/RewardUI.h"
#include "game/shop/rewards/SubscribeRewardUI.h"
#include "game/ui/battle/BattleRewards.h"
#include "game/ui/battle/BattleScreenTypes.h"
#include "game/ui/lobby/LobbyScreenTypes.h"
#include "game/ui/shell/UIMain.h"
#include "tests/support/GameDriver.h"
#include "tests/support/UIDriver.h"

namespace varnok::test {
namespace {

// Boots the whole game into the lobby for each test and opens reward popups there, stepping frames
// until the claim button appears and pressing it by its UI path. The popup reports a claim only
// through the callback it was given, so a test sees a credit only where its own callback applies
// the rewards. Most timing goes through SecondsUntilClaim, which reads unscaled time, while the
// subscriber popup is driven through the time scale instead. The last test leaves the lobby and
// calls ApplyReward directly while a battle runs.
constexpr float kFrame = 1.0f / 16.0f;
const std::string kRewardUI = "Main/Canvas/UIHolder/RewardUI/Panel/";

// The last field stays empty for a currency; in an item record the same field carries the rarity.
TRewardData Currency(const std::string& id, int count) { return {RewardType::Currency, count, id, ""}; }

// Two extra buttons: the first shows the next batch in the open popup.
class NextBatch : public IRewardExtraButtonListener {
 public:
  // Counts buttons, not reveals: two buttons per reveal, so two reveals bring it to 4.
  int setups = 0;
  // Read when the first button is clicked, so a test may fill it at any time before the press.
  std::vector<TRewardData> next;

  int ExtraButtons_Count() override { return 2; }
  void ExtraButton_Setup(int id, engine::Button& button, engine::Text* text, RewardUI& ui) override {
    ++setups;
    if (text != nullptr) text->SetText(id == 0 ? "Open next" : "Later");
    if (id == 0) {
      // The click comes long after this call returns, so the handler keeps a Ref and checks it
      // instead of holding the bare reference. It also captures this listener, which therefore has
      // to outlive the buttons.
      const engine::Ref<RewardUI> popup(&ui);
      button.onClick.AddListener([this, popup] {
        if (RewardUI* p = popup.get()) p->ShowRewards(next);
      });
    }
  }
};

class RewardPopupTest : public ::testing::Test {
 protected:
  // The types are registered and the globals reset before the driver boots the game. A failed boot
  // returns early and leaves the driver unbooted, which is why each test asserts booted() before
  // it touches the popup.
  RewardPopupTest() {
    RegisterGameTypes();
    RegisterPerkTypes();
  RegisterPerkTypesB();
  RegisterPerkTypesC();
    RegisterBattleScreenTypes();
    RegisterRewardTypes();
    RegisterLobbyScreenTypes();
    ResetGameGlobals();
    driver = std::make_unique<GameDriver>();
    if (!driver->booted()) return;
    Facade::State().LevelsState.Level = 1;  // the lobby, not the tutorial battle
    Step();
  }
  // The driver goes first, so the game is torn down while its globals still exist; only then are
  // they reset for the next test.
  ~RewardPopupTest() override {
    driver.reset();
    ResetGameGlobals();
  }

  void Step(int frames = 1) { driver->Step(kFrame, frames); }
  void StepSeconds(float seconds) { driver->StepSeconds(seconds, kFrame); }
  // Unscaled time keeps running when the time scale is 0, so the waits measured with it are real
  // seconds.
  double Now() { return driver->engine().time().unscaledTime; }
  RewardUI& Popup() { return *UIMain::main()->Get<RewardUI>(); }
  // Being present in the tree is not enough: the button counts as shown only when it and its
  // parents are active.
  bool ClaimShown() {
    engine::GameObject* claim = FindUI(*driver, kRewardUI + "Claim");
    return claim != nullptr && claim->activeInHierarchy();
  }
  // Real seconds from now until the claim button shows; -1 when it does not within 5 s.
  double SecondsUntilClaim() {
    const double start = Now();
    // 80 frames of 1/16 s make the 5 s limit. The check comes before the step, so a button already
    // showing gives 0 and the result is exact to one frame.
    for (int i = 0; i < 80; ++i) {
      if (ClaimShown()) return Now() - start;
      Step();
    }
    return -1;
  }
  CurrencyHolder& Wallet() { return PlayerHolder::Instance().CurrencyHolder(); }

  std::unique_ptr<GameDriver> driver;
};

TEST_F(RewardPopupTest, ARevealShowsTheIconsOneByOneAndTheClaimCreditsOnce) {
  ASSERT_TRUE(driver->booted());
  const double metaBefore = Wallet().GetValue("Meta");
  const size_t itemsBefore = Facade::State().PlayerState.ItemStates.size();
  const std::vector<TRewardData> rewards = {Currency("Meta", 25), {RewardType::Item, 1, "hunter_bow", "epic"}};
  int taken = 0;
  // The callback does the granting through ApplyReward. It captures the locals by reference, so
  // the claim has to be pressed before this test returns.
  Popup().Show(rewards, [&] {
    ++taken;
    for (const TRewardData& r : rewards) ApplyReward(r);
  }, nullptr);
  ASSERT_EQ(Popup().Icons().size(), 2u);
  EXPECT_FALSE(ClaimShown());

  // The item's icon has no number to count, so it is the first to finish: 0.5 s delay,
  // 0.25 s spacing, 0.5 s growing in.
  const double claimAfter = SecondsUntilClaim();
  // The item's icon starts at 0.5 + 0.25 = 0.75 s and is grown at 1.25 s, ahead of the first icon,
  // which still counts up until 1.5 s. The tolerance of 0.13 s is just over two frames.
  EXPECT_NEAR(claimAfter, 1.25, 0.13);
  StepSeconds(0.5f);
  EXPECT_EQ(Popup().Icons()[0]->value->text, "+25");
  EXPECT_EQ(Popup().Icons()[1]->value->text, "");
  EXPECT_EQ(Wallet().GetValue("Meta"), metaBefore);  // the popup itself grants nothing

  ASSERT_TRUE(Press(*driver, kRewardUI + "Claim"));
  // The second press must fail, since a button that still took it could run the callback and
  // credit the rewards twice.
  EXPECT_FALSE(Press(*driver, kRewardUI + "Claim"));
  // 12 frames are 0.75 s, time for the popup to close.
  Step(12);
  EXPECT_FALSE(Popup().IsVisible());
  EXPECT_EQ(taken, 1);
  EXPECT_EQ(Wallet().GetValue("Meta"), metaBefore + 25);
  ASSERT_EQ(Facade::State().PlayerState.ItemStates.size(), itemsBefore + 1);
  // The record said epic, yet the granted item is common: ApplyReward does not take the rarity
  // from the record.
  EXPECT_EQ(Facade::State().PlayerState.ItemStates.back()->Rarity, "common");
}

TEST_F(RewardPopupTest, TheClaimComesWhenTheFirstIconIsDone) {
  ASSERT_TRUE(driver->booted());
  struct Case {
    std::vector<TRewardData> rewards;
    double claimAfter;
  };
  // One icon: 0.5 delay + 0.5 growing + 0.5 counting = 1.5 s. Five icons: the first is also done
  // at 1.5 s, but the claim waits until all spacings have passed, 0.5 + 5 * 0.25 = 1.75 s.
  const std::vector<Case> cases = {
      {{Currency("Meta", 3)}, 1.5},                   // delay, growing in, counting up
      {{}, 0.5},                                      // nothing to reveal
      {std::vector<TRewardData>(5, Currency("Meta", 1)), 1.75},  // after the fifth spacing
  };
  for (const Case& c : cases) {
    // Both the claim callback and the listener may be null; the claim still closes the popup.
    Popup().Show(c.rewards, nullptr, nullptr);
    EXPECT_NEAR(SecondsUntilClaim(), c.claimAfter, 0.13) << c.rewards.size() << " rewards";
    ASSERT_TRUE(Press(*driver, kRewardUI + "Claim"));
    Step(12);
  }
}

TEST_F(RewardPopupTest, ExtraButtonsComeAfterTheRevealAndCanShowTheNextBatch) {
  ASSERT_TRUE(driver->booted());
  NextBatch listener;
  listener.next = {Currency("KeyGold", 1)};
  Popup().Show({Currency("Meta", 2)}, nullptr, &listener);
  ASSERT_GT(SecondsUntilClaim(), 0);
  engine::GameObject* extra = FindUI(*driver, kRewardUI + "Extra");
  ASSERT_EQ(extra->children().size(), 2u);
  // The buttons are set up by the time the claim shows, one call for each id.
  EXPECT_EQ(listener.setups, 2);
  EXPECT_EQ(extra->children()[0]->GetComponentInChildren<engine::Text>()->text, "Open next");

  // This press replaces the content of the popup from inside a click of one of its own buttons.
  ASSERT_TRUE(Press(*driver, kRewardUI + "Extra/ExtraButton"));
  Step();
  // The new batch starts its reveal over, so the claim is hidden again until that reveal is done.
  EXPECT_FALSE(ClaimShown());
  ASSERT_EQ(Popup().Icons().size(), 1u);
  EXPECT_EQ(extra->children().size(), 0u);  // the old buttons go first
  ASSERT_GT(SecondsUntilClaim(), 0);
  EXPECT_EQ(extra->children().size(), 2u);
  EXPECT_EQ(listener.setups, 4);
}

TEST_F(RewardPopupTest, TheSubscriberRewardRevealsOnGameTime) {
  ASSERT_TRUE(driver->booted());
  auto* popup = UIMain::main()->Get<SubscribeRewardUI>();
  ASSERT_NE(popup, nullptr);
  int taken = 0;
  popup->Show(1, {Currency("Meta", 4)}, [&] { ++taken; });
  // With game time stopped, 3 real seconds must not advance the reveal; once the scale is back at
  // 1, two seconds are enough to finish it.
  driver->SetTimeScale(0);
  StepSeconds(3);
  engine::GameObject* claim = FindUI(*driver, "Main/Canvas/UIHolder/SubscribeRewardUI/Panel/Claim");
  ASSERT_NE(claim, nullptr);
  EXPECT_FALSE(claim->activeInHierarchy());
  driver->SetTimeScale(1);
  StepSeconds(2);
  EXPECT_TRUE(claim->activeInHierarchy());
  ASSERT_TRUE(Press(*driver, "Main/Canvas/UIHolder/SubscribeRewardUI/Panel/Claim"));
  EXPECT_EQ(taken, 1);
  // The popup still holds its list after the claim.
  EXPECT_EQ(popup->reward, std::vector<TRewardData>{Currency("Meta", 4)});
}

TEST_F(RewardPopupTest, TheBattleScreensRewardsGoThroughThePopup) {
  ASSERT_TRUE(driver->booted());
  int taken = 0;
  // Opens the same RewardUI the other tests use, so Popup() and the claim path work here
  // unchanged.
  BattleRewards::Show({Currency("Meta", 3)}, [&] { ++taken; });
  EXPECT_TRUE(Popup().IsVisible());
  EXPECT_EQ(taken, 0);
  ASSERT_GT(SecondsUntilClaim(), 0);
  ASSERT_TRUE(Press(*driver, kRewardUI + "Claim"));
  EXPECT_EQ(taken, 1);
  EXPECT_EQ(BattleRewards::Text(Currency("Meta", 3)), "<sprite index=1>3");
}

TEST_F(RewardPopupTest, DuringABattleOnlyCoreCanBeGranted) {
  ASSERT_TRUE(driver->booted());
  GameManager& gm = *GameManager::Instance();
  gm.ToGame();
  ASSERT_NE(gm.bc, nullptr);
  const int core = gm.CoreCurrency();
  // In a battle, Core goes to the session's own currency holder, and CoreCurrency() reflects it.
  ApplyReward(Currency("Core", 5));
  EXPECT_EQ(gm.CoreCurrency(), core + 5);
  EXPECT_EQ(gm.Session->CurrencyHolder().GetValue("Core"), 5);
  const double meta = Wallet().GetValue("Meta");
  // Any other currency tried here is refused by an exception. The checks after it make sure that
  // neither the player's wallet nor the session's holder was changed before the throw.
  EXPECT_THROW(ApplyReward(Currency("Meta", 5)), std::logic_error);
  EXPECT_EQ(Wallet().GetValue("Meta"), meta);
  EXPECT_EQ(gm.Session->CurrencyHolder().GetValue("Meta"), 0);
}

}  // namespace
}  // namespace varnok::test
