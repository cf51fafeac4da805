/*
 * Boots the whole game without a display and presses developer keys in the lobby, in a campaign
 * battle and in a hero trial. The saved level given to `Boot` picks the starting place, and
 * `ToGame` moves on from the lobby to a battle. Each test records wallets, perks or levels first,
 * presses keys, then compares. Effects that play out over time, such as the win and lose popups,
 * are checked only after stepping the game for some seconds.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "engine/core/Time.h"
#include "engine/input/KeyCode.h"
#include "game/battle/BattleSession.h"
#include "game/battle/flow/BattleScreens.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/flow/Level.h"
#include "game/battle/units/BattleController.h"
#include "game/battle/units/Unit.h"
#include "game/core/Facade.h"
#include "game/core/PlayerHolder.h"
#include "game/items/ItemContent.h"
#include "game/items/ItemsConfig.h"
#include "game/items/UpgradeManager.h"
#include "tests/support/GameDriver.h"
#include "tests/support/UIDriver.h"

namespace varnok {
namespace {

using engine::KeyCode;

// The real game, booted headless, played with the developer keys.
class Cheats : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 30;

  // The game goes first, while the globals it was running on are still there; the reset then
  // leaves nothing for the next test.
  ~Cheats() override {
    driver.reset();
    test::ResetGameGlobals();
  }
  // A new save opens straight into the battle of level 0; a later level opens the lobby.
  void Boot(int level) {
    test::ResetGameGlobals();
    driver = std::make_unique<test::GameDriver>();
    ASSERT_TRUE(driver->booted());
    // The level is written after the game has booted but before its first frame, so it is in place
    // when the game chooses between battle and lobby.
    Facade::State().LevelsState.Level = level;
    driver->SeeOpenTabReveals();
    driver->Step(kFrame, 2);
  }
  void Press(KeyCode key) { test::PressKey(*driver, key, kFrame); }
  GameManager& Gm() { return *GameManager::Instance(); }
  double Wallet(const std::string& id) { return PlayerHolder::Instance().CurrencyHolder().GetValue(id); }
  // Counts 0 when there is no session, so it can be called outside a battle too.
  size_t Perks() { return Gm().Session ? Gm().Session->GetPerks().size() : 0; }
  int DamageLevel() { return UpgradeManager::Instance().BattleLevels().damage; }

  std::unique_ptr<test::GameDriver> driver;
};

TEST_F(Cheats, InTheLobbyTheWalletKeysWorkAndTheBattleKeysDoNothing) {
  Boot(1);
  ASSERT_EQ(Gm().bc, nullptr);
  const double meta = Wallet("Meta");
  const size_t items = Facade::State().PlayerState.ItemStates.size();
  Press(KeyCode::E);
  Press(KeyCode::Z);
  Press(KeyCode::I);
  // The three keys are pressed together and checked by their sum: 100 Meta, 10 of each token, 2 of
  // each key, and one new item state for each item in the config. Tokens and keys are compared
  // with plain numbers, which holds because a new save owns none.
  EXPECT_EQ(Wallet("Meta"), meta + 100);
  for (const char* token : {"TokenAccesory", "TokenArmor", "TokenBackpack", "TokenBoots", "TokenHelmet", "TokenWeapon",
                            "char_part_1", "char_part_2"})
    EXPECT_EQ(Wallet(token), 10) << token;
  for (const char* key : {"KeySilver", "KeyGold", "KeyPart"}) EXPECT_EQ(Wallet(key), 2) << key;
  EXPECT_EQ(Facade::State().PlayerState.ItemStates.size(), items + ItemContent::Current()->ItemsConfig->Items.size());

  const int level = Facade::State().LevelsState.Level;
  for (KeyCode key : {KeyCode::Q, KeyCode::W, KeyCode::T, KeyCode::P, KeyCode::KeypadPlus, KeyCode::Y, KeyCode::L,
                      KeyCode::H})
    Press(key);
  // A win, a loss or a popup set off by one of these keys could show up late, so time passes
  // before the checks.
  driver->StepSeconds(3, kFrame);
  EXPECT_EQ(Gm().bc, nullptr);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(Facade::State().LevelsState.Level, level);
  EXPECT_EQ(BattleScreens::Current().IsAnyPopupVisible(), false);
}

TEST_F(Cheats, QGivesHalfALevelAndNoBattleKeyActsWhileItsPerkChoiceIsOpen) {
  Boot(0);
  ASSERT_NE(Gm().bc, nullptr);
  ASSERT_FALSE(BattleScreens::Current().IsAnyPopupVisible());
  ASSERT_EQ(Gm().CurrentLevel(), 1);
  // Read before the first press, because reaching level 2 changes the size. With a size of 10, one
  // press leaves the total at 5, still level 1, and the second completes the level.
  const int size = Gm().ExpToNextLevel;
  Press(KeyCode::Q);
  EXPECT_EQ(Gm().TotalExp(), size / 2);
  EXPECT_EQ(Gm().CurrentLevel(), 1);
  EXPECT_FALSE(BattleScreens::Current().IsPerkChoiceVisible());
  Press(KeyCode::Q);
  EXPECT_EQ(Gm().CurrentLevel(), 2);
  // The perk choice is not open as soon as the level rises; it gets two frames to appear.
  driver->Step(kFrame, 2);
  ASSERT_TRUE(BattleScreens::Current().IsAnyPopupVisible()) << "the level-up offers perks";

  const int core = Gm().CoreCurrency();
  const size_t perks = Perks();
  // Each of these keys would leave a mark: core, experience, perks, a dead hero or a finished
  // battle. The checks below look for every one of them.
  for (KeyCode key : {KeyCode::W, KeyCode::Q, KeyCode::L, KeyCode::P, KeyCode::T}) Press(key);
  EXPECT_EQ(Gm().CoreCurrency(), core);
  EXPECT_EQ(Perks(), perks);
  EXPECT_EQ(Gm().CurrentLevel(), 2);
  EXPECT_TRUE(Gm().Hero->Alive() && !Gm().Hero->isDead());
  EXPECT_NE(Gm().bc, nullptr);
}

TEST_F(Cheats, BattleKeysChangeCoreSpeedUpgradesAndPerks) {
  Boot(0);
  ASSERT_NE(Gm().bc, nullptr);
  const int core = Gm().CoreCurrency();
  Press(KeyCode::W);
  EXPECT_EQ(Gm().CoreCurrency(), core + 100);

  Press(KeyCode::KeypadPlus);
  EXPECT_EQ(engine::Time::timeScale(), 2);
  // Two presses take the scale from 2 down to 0.5, which shows that the key goes below normal
  // speed and does not merely restore it.
  Press(KeyCode::KeypadMinus);
  Press(KeyCode::KeypadMinus);
  EXPECT_EQ(engine::Time::timeScale(), 0.5f);
  // Back to normal speed, so the remaining key presses do not run in slow motion.
  engine::Time::SetTimeScale(1);

  const int damage = DamageLevel();
  Press(KeyCode::Y);
  EXPECT_EQ(DamageLevel(), damage + 10) << "ten free rounds of every unlocked battle upgrade";

  size_t perks = Perks();
  Press(KeyCode::L);
  EXPECT_GT(Perks(), perks);
  // How many perks are gained depends on what can still be offered, so the test asks for at least
  // one and at most ten.
  EXPECT_LE(Perks(), perks + 10);

  // Both counts are taken again, since the keys above have already moved them.
  perks = Perks();
  const int before = DamageLevel();
  Press(KeyCode::H);
  EXPECT_GT(Perks(), perks);
  EXPECT_EQ(DamageLevel(), before + 50);
  EXPECT_NE(Gm().bc, nullptr) << "still fighting";
}

TEST_F(Cheats, TWinsAtOnceWithTheClockAtItsMaximumAndEveryLevelRewardOpen) {
  Boot(1);
  // Level 1 opens in the lobby, so the battle has to be started by hand.
  Gm().ToGame();
  driver->Step(kFrame, 2);
  ASSERT_NE(Gm().bc, nullptr);
  // Copied before the win, so the loop below does not depend on the level still being there once
  // the battle has ended.
  const std::vector<LevelReward> rewards = Gm().Level->rewards;
  ASSERT_FALSE(rewards.empty()) << "a level with rewards along its clock";
  const double meta = Gm().SessionWallet().GetValue("Meta");
  Press(KeyCode::T);
  EXPECT_EQ(Gm().bc, nullptr);
  EXPECT_EQ(Gm().Timer(), std::numeric_limits<float>::max());
  // A lower bound: the win may pay more than 10, but not less.
  EXPECT_GE(Gm().SessionWallet().GetValue("Meta"), meta + 10);
  for (const LevelReward& reward : rewards) EXPECT_TRUE(reward.IsOpen(Facade::State())) << reward.id;

  // The win runs its routine to the popup, the clock's largest value shown and sent safely.
  driver->StepSeconds(6, kFrame);
  // The saved level moves from 1 to 2 in the course of the win routine, hence the check after the
  // six seconds.
  EXPECT_EQ(Facade::State().LevelsState.Level, 2);
  EXPECT_TRUE(BattleScreens::Current().IsAnyPopupVisible());

  // With the battle over, a perk has nothing to join.
  const size_t perks = Perks();
  Gm().AddPerk(Facade::Settings()->Perks.front());
  EXPECT_EQ(Perks(), perks);
}

TEST_F(Cheats, PKillsTheHeroAndTheBattleIsLost) {
  Boot(0);
  ASSERT_NE(Gm().bc, nullptr);
  const int losses = Facade::State().PlayerState.LoseSessionsCount;
  Press(KeyCode::P);
  EXPECT_TRUE(Gm().Hero->isDead());
  EXPECT_EQ(Gm().bc, nullptr);
  // The battle ends at once, while the loss count and the popup are checked after the lose routine
  // has had time to run.
  driver->StepSeconds(4, kFrame);
  EXPECT_EQ(Facade::State().PlayerState.LoseSessionsCount, losses + 1);
  EXPECT_TRUE(BattleScreens::Current().IsAnyPopupVisible()) << "the lose popup";
}

// A trial is neither won nor lost: the win and death keys leave it, and the campaign, as they are.
TEST_F(Cheats, InAHeroTrialTAndPDoNothingAndTheCampaignStaysWhereItWas) {
  Boot(3);
  const double meta = Wallet("Meta");
  // Passing a character starts a trial instead of the campaign battle; the assertion on `isTrial`
  // below confirms it.
  Gm().ToGame(Gm().CurrentChar());
  driver->Step(kFrame, 2);
  ASSERT_NE(Gm().bc, nullptr);
  ASSERT_TRUE(Gm().Level->isTrial);

  Press(KeyCode::T);
  // Longer than the six seconds in which a campaign win reaches its popup, so a win that was
  // merely delayed would be seen.
  driver->StepSeconds(8, kFrame);
  EXPECT_NE(Gm().bc, nullptr) << "the trial goes on";
  EXPECT_FALSE(BattleScreens::Current().IsAnyPopupVisible()) << "no win popup";
  EXPECT_EQ(Facade::State().LevelsState.Level, 3);

  Press(KeyCode::P);
  // The pointer is checked before it is followed, as a missing hero would crash the next line.
  ASSERT_NE(Gm().Hero.get(), nullptr);
  EXPECT_FALSE(Gm().Hero->isDead());
  EXPECT_NE(Gm().bc, nullptr);

  // Its exit still ends it, with nothing won.
  ASSERT_TRUE(test::Press(*driver, "Main/Canvas/UIHolder/IngameTrial/Exit"));
  driver->Step(kFrame, 2);
  EXPECT_EQ(Gm().bc, nullptr);
  EXPECT_EQ(Facade::State().LevelsState.Level, 3);
  EXPECT_EQ(Wallet("Meta"), meta);
}

}  // namespace
}  // namespace varnok
