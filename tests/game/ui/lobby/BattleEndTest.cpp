// The popups that close a battle, played through their buttons: the wave cleared, the
// level won and lost, and the pause popup's forfeit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/PageView.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/BattleSession.h"
#include "game/battle/flow/Level.h"
#include "game/battle/units/BattleController.h"
#include "game/battle/units/Unit.h"
#include "game/core/CurrencyHolder.h"
#include "game/core/PlayerHolder.h"
#include "game/services/FakeAdvertisingService.h"
#include "game/services/ServicePlatform.h"
#include "game/ui/battle/LevelProgressItemUI.h"
#include "game/ui/lobby/TabHolder.h"
#include "game/ui/shell/DialogYN.h"
#include "tests/game/ui/lobby/LobbyFixture.h"

namespace varnok::test {
namespace {

// The helpers here use ASSERT in void methods: a failure there ends the helper and marks the test
// as failed, but the test itself runs on to its next line.
class BattleEndTest : public LobbyFixture {
 protected:
  // Level 1 (three waves), started from the lobby.
  void StartLevelOne() {
    BootAt(1);
    StartBattleFromLobby();
  }
  // The loot of the running battle, held apart from the player's wallet that WalletMeta reads. The
  // tests fill this one and then check what reaches the other.
  CurrencyHolder& BattleWallet() { return Gm().Session->CurrencyHolder(); }
  // Goes through the battle controller's damage call, so the defeat follows as it would from a
  // hit. The popup comes some frames later, which is why callers wait for RoundLose.
  void KillHero() {
    Unit* hero = Gm().Hero.get();
    ASSERT_NE(hero, nullptr);
    Gm().bc->ProcessDamage(nullptr, 1e9f, hero, "enemy");
  }
  // Scripts a completed advert and presses the popup's advert button.
  void WatchTheAdvert(const std::string& popup) {
    ASSERT_TRUE(StepUntil([&] { return Pressable(popup, "Panel/Ads"); }, 15)) << "no advert loaded";
    auto ads = std::dynamic_pointer_cast<FakeAdvertisingService>(ServicePlatform::Get().advertising());
    ASSERT_NE(ads, nullptr);
    // Both scripts have to be in place before the press, since the press is what asks for the
    // advert.
    ads->ScriptShow({FakeAdvertisingService::ShowOutcome::Completed, 0.5f, 0.2f});
    ads->ScriptLoad({});
    ASSERT_TRUE(Press(popup, "Panel/Ads"));
  }
  // What the popup shows stays on its panel, and the battle screen's upgrade panel has slid
  // wholly out of sight beneath it.
  void ExpectLaidOutOverTheBattle(const std::string& popup) {
    // RectOf returns an empty rectangle for a missing node and Overflowing an empty list, so
    // without this check a popup that has no panel would pass.
    EXPECT_GT(RectOf(popup, "Panel").width, 0) << popup << " has no panel";
    EXPECT_EQ(Overflowing(popup, "Panel"), std::vector<std::string>{}) << popup;
    // The same guard against a missing node applies here: a rectangle of zeros would satisfy the
    // last check. The y axis points up, so y + height is the top edge: a panel 300 high at y -300
    // ends at 0 and passes, at y -290 it ends at 10 and fails.
    const engine::DrawRect upgrades = RectOf("Ingame", "Bottom");
    EXPECT_GT(upgrades.width, 0);
    EXPECT_LE(upgrades.y + upgrades.height, 0) << "the upgrade panel still shows under " << popup;
  }
  // The lobby page in view and the selected tab, by name.
  std::string LobbyPage() {
    // Any missing link in the chain ends in "<no page>", so a comparison fails with a readable
    // text instead of a crash.
    engine::GameObject* view = FindUI(*driver, PathOf("LobbyUI", "Pages"));
    const engine::PageView* pages = view ? view->GetComponent<engine::PageView>() : nullptr;
    const engine::RectTransform* page = pages ? pages->GetPage(pages->currentPage()) : nullptr;
    return page ? page->gameObject()->name() : "<no page>";
  }
  // Read from the tab bar and not from the page view, so a test can tell when the two disagree.
  std::string SelectedTab() {
    engine::GameObject* bar = FindUI(*driver, PathOf("LobbyUI", "Tabs"));
    const Lobby::TabHolder* tabs = bar ? bar->GetComponent<Lobby::TabHolder>() : nullptr;
    int index = 0;
    if (tabs == nullptr || !tabs->TryGetSelectIndex(index)) return "<none>";
    return tabs->items[static_cast<size_t>(index)]->gameObject()->name();
  }
};

TEST_F(BattleEndTest, TheWaveClearedPopupsButtonStartsTheNextWaveOnce) {
  StartLevelOne();
  // Ends the wave by running out its time and removing its enemies, which is why the popup counts
  // no kills below.
  EndCurrentWave();
  ASSERT_TRUE(StepUntil([&] { return Visible("WaveWin"); }, 10));
  EXPECT_EQ(TextOf("WaveWin", "Panel/Title"), "Wave 1 Cleared");
  // The wave's reward (4, doubled) is in the battle's Meta by now.
  EXPECT_EQ(TextOf("WaveWin", "Panel/Loot/Value"), "8<sprite index=1>");
  EXPECT_EQ(TextOf("WaveWin", "Panel/Killed/Value"), "0");

  // The button responds once the progress bar has moved on and a short pause has passed.
  EXPECT_FALSE(Press("WaveWin", "Panel/NextWave"));
  // Taken before the press, to prove below that the press is what moved the level on.
  const std::string firstWave = Gm().Level->CurrentWaveData()->Id;
  ASSERT_TRUE(StepUntil([&] { return Pressable("WaveWin", "Panel/NextWave"); }, 5));
  ASSERT_TRUE(Press("WaveWin", "Panel/NextWave"));
  EXPECT_FALSE(Press("WaveWin", "Panel/NextWave"));  // closing: a second press skips nothing
  // The wave data has moved on with the press itself, while the popup is still closing and the
  // stage has yet to begin.
  EXPECT_EQ(Gm().Level->CurrentWaveData()->Id, "Level_01_W2");
  EXPECT_NE(firstWave, "Level_01_W2");

  ASSERT_TRUE(StepUntil([&] { return Gm().Level->LevelState() == LevelState::DefaultStage; }, 5));
  EXPECT_FALSE(Visible("WaveWin"));
  EXPECT_EQ(Gm().Level->CurrentWaveData()->Id, "Level_01_W2");
  // A second press that got through would have made this 2.
  EXPECT_EQ(Battle().WinWaves, 1);
}

TEST_F(BattleEndTest, TheWaveClearedPopupShowsAPictureForEveryWave) {
  StartLevelOne();  // no wave of the level names a picture of its own
  EndCurrentWave();
  ASSERT_TRUE(StepUntil([&] { return Visible("WaveWin"); }, 10));
  StepSeconds(3);  // the won wave flipped to its mark, the next one back to its picture
  const engine::GameObject* row = FindUI(*driver, PathOf("WaveWin", "Panel/Progress/LevelProgressBar"));
  ASSERT_NE(row, nullptr);
  const std::vector<LevelProgressItemUI*> items = row->GetComponentsInChildren<LevelProgressItemUI>(false);
  ASSERT_EQ(items.size(), 3u);
  // The first wave is the one just won, so its icon has turned into the win mark. The loop below
  // starts at 1 to cover the waves still to come.
  EXPECT_EQ(items[0]->mainIcon->sprite, items[0]->winItemTexture);
  for (size_t i = 1; i < items.size(); ++i) {
    // An image without a sprite is drawn as a plain coloured square, so a missing picture has to
    // be looked for explicitly.
    ASSERT_NE(items[i]->mainIcon->sprite, nullptr) << "wave " << i + 1 << " is a plain square";
    EXPECT_NE(items[i]->mainIcon->sprite, items[i]->winItemTexture) << "wave " << i + 1;
  }
  // With no picture of their own, both remaining waves fall back to the same one.
  EXPECT_EQ(items[1]->mainIcon->sprite, items[2]->mainIcon->sprite);
}

TEST_F(BattleEndTest, AWonLevelPaysItsMetaOnceAndReturnsToTheLobbyOnATap) {
  StartLevelOne();
  BattleWallet().Add("Meta", 15);  // crystals picked up in the battle
  // The waves skipped pay no reward, so the total below holds just the 15 and the reward of the
  // last wave.
  SkipToLastWave();
  // Has to be read before the wave ends, because the payment is already made when the popup
  // appears.
  const double walletBefore = WalletMeta();
  EndCurrentWave();
  ASSERT_TRUE(StepUntil([&] { return Visible("RoundWin"); }, 15));

  // 15 picked up and the last wave's 8, doubled.
  const double meta = BattleWallet().GetValue("Meta");
  // 15 + 8 × 2 = 31.
  EXPECT_EQ(meta, 31);
  EXPECT_EQ(WalletMeta(), walletBefore + 31);
  EXPECT_EQ(PlayerHolder::Instance().CurrencyHolder().GetValue("Core"), 0);  // the battle's Core stays behind
  EXPECT_EQ(TextOf("RoundWin", "Panel/LevelName"), "Old Road");
  // The next level is unlocked while the popup is still open, without waiting for the tap.
  EXPECT_EQ(State().LevelsState.Level, 2);

  // The progress bar plays, the loot counts up, then the advert is offered.
  ASSERT_TRUE(StepUntil([&] { return Shown("RoundWin", "Panel/Ads"); }, 6));
  EXPECT_EQ(TextOf("RoundWin", "Panel/Loot/Value"), "31<sprite index=1>");
  // The tap prompt comes out after the advert button, so a player sees the offer before the way
  // out.
  ASSERT_TRUE(StepUntil([&] { return Shown("RoundWin", "Tap"); }, 3));
  ASSERT_TRUE(Press("RoundWin", "Tap"));
  Step(12);
  EXPECT_FALSE(Visible("RoundWin"));
  EXPECT_TRUE(Visible("LobbyUI"));
  // Leaving the popup also drops the level, so no battle stays behind the lobby.
  EXPECT_FALSE(Gm().Level);
  EXPECT_EQ(WalletMeta(), walletBefore + 31);  // paid once
  EXPECT_EQ(TextOf("LobbyUI", "Pages/Content/Battle/Arena/Title"), "Mill Creek");
}

TEST_F(BattleEndTest, TheAdvertAfterAWinAddsHalfTheLootOnce) {
  StartLevelOne();
  BattleWallet().Add("Meta", 15);
  SkipToLastWave();
  const double walletBefore = WalletMeta();
  EndCurrentWave();
  ASSERT_TRUE(StepUntil([&] { return Visible("RoundWin"); }, 15));
  // Pressable and not just Shown: the button can be in view before an advert has loaded.
  ASSERT_TRUE(StepUntil([&] { return Pressable("RoundWin", "Panel/Ads"); }, 15)) << "no advert loaded";

  auto ads = std::dynamic_pointer_cast<FakeAdvertisingService>(ServicePlatform::Get().advertising());
  ASSERT_NE(ads, nullptr);
  ads->ScriptShow({FakeAdvertisingService::ShowOutcome::Completed, 0.5f, 0.2f});
  ads->ScriptLoad({});
  ASSERT_TRUE(Press("RoundWin", "Panel/Ads"));
  StepSeconds(1);
  // The offer goes away once used, so the bonus cannot be taken a second time.
  EXPECT_FALSE(Shown("RoundWin", "Panel/Ads"));
  // 31 + 15.5 = 46.5 is added in total. Halves are exact in a double, so plain equality works
  // here.
  EXPECT_EQ(WalletMeta(), walletBefore + 31 + 15.5);  // half of 31, the fraction kept
  StepSeconds(2.5f);
  // The label cuts 46.5 down to 46, while the wallet keeps the half.
  EXPECT_EQ(TextOf("RoundWin", "Panel/Loot/Value"), "46<sprite index=1>");
  EXPECT_EQ(ads->showCount(), 1);
  // Checked again after the count-up, to show that the animation pays nothing more.
  EXPECT_EQ(WalletMeta(), walletBefore + 31 + 15.5);
}

TEST_F(BattleEndTest, TheWinPopupKeepsItsBadgeOnItsPanelAndItsTapPromptClearOfIt) {
  StartLevelOne();
  BattleWallet().Add("Meta", 15);
  SkipToLastWave();
  EndCurrentWave();
  ASSERT_TRUE(StepUntil([&] { return Visible("RoundWin"); }, 15));
  // Watching the advert brings out the badge, which is the part most likely to stick out of the
  // panel.
  WatchTheAdvert("RoundWin");
  StepSeconds(3);  // the badge has popped, the loot counted up, the tap prompt is out
  ASSERT_TRUE(Shown("RoundWin", "Tap"));
  ASSERT_TRUE(Shown("RoundWin", "Panel/Loot/Badge"));
  ExpectLaidOutOverTheBattle("RoundWin");
  const engine::DrawRect panel = RectOf("RoundWin", "Panel");
  const engine::DrawRect tap = RectOf("RoundWin", "Tap");
  // With y pointing up, the prompt's top edge may touch the panel's bottom edge but not pass it.
  // The next check keeps the prompt from sliding off the bottom of the screen.
  EXPECT_LE(tap.y + tap.height, panel.y) << "the tap prompt lies over the panel";
  EXPECT_GE(tap.y, 0);
}

TEST_F(BattleEndTest, TheDefeatPopupKeepsItsBadgeOnItsPanel) {
  StartLevelOne();
  BattleWallet().Add("Meta", 9);
  KillHero();
  ASSERT_TRUE(StepUntil([&] { return Visible("RoundLose"); }, 10));
  WatchTheAdvert("RoundLose");
  StepSeconds(4);  // the badge has popped and the loot counted up
  ASSERT_TRUE(Shown("RoundLose", "Panel/Loot/Badge"));
  ExpectLaidOutOverTheBattle("RoundLose");
}

TEST_F(BattleEndTest, EveryBattlePopupKeepsItsContentOnItsPanel) {
  StartLevelOne();
  // The popups are opened directly with Show, without the battle event that would normally bring
  // them up, so this covers their layout and not their contents for a given result.
  for (const char* popup : {"PauseUI", "WaveWin", "RoundWin", "RoundLose", "DialogYN", "SettingsUI", "PerkChangeUI"}) {
    SCOPED_TRACE(popup);
    UIComponent* screen = Screen(popup);
    ASSERT_NE(screen, nullptr);
    screen->Show();
    StepSeconds(1);
    ExpectLaidOutOverTheBattle(popup);
    // Hidden again before the next one opens, so that the popups are measured one at a time.
    screen->Hide();
    StepSeconds(1);
  }
}

TEST_F(BattleEndTest, ALostLevelShowsTheTimeAndTheLobbyTheLongestSurvived) {
  StartLevelOne();
  BattleWallet().Add("Meta", 9);
  const double walletBefore = WalletMeta();
  // Set directly to avoid two minutes of play: 125 seconds is 2 × 60 + 5, shown as "02:05".
  Battle().Timer = 125;
  KillHero();
  ASSERT_TRUE(StepUntil([&] { return Visible("RoundLose"); }, 10));
  EXPECT_EQ(WalletMeta(), walletBefore + 9);
  EXPECT_EQ(TextOf("RoundLose", "Panel/Time/Value"), "02:05");
  // No earlier record exists, so this first time becomes the record at once and gets the mark.
  EXPECT_EQ(TextOf("RoundLose", "Panel/Record/Value"), "02:05");
  EXPECT_TRUE(Shown("RoundLose", "Panel/NewRecord"));
  EXPECT_TRUE(Shown("RoundLose", "Panel/Loot"));
  EXPECT_EQ(TextOf("RoundLose", "Panel/Loot/Value"), "9<sprite index=1>");
  EXPECT_EQ(State().PlayerState.LoseSessionsCount, 1);

  StepSeconds(3);
  ASSERT_TRUE(Press("RoundLose", "Panel/Battle"));
  // The first press has started the way to the lobby, and a second button must not redirect it.
  EXPECT_FALSE(Press("RoundLose", "Panel/Upgrades"));  // leaving already
  Step(12);
  ASSERT_TRUE(Visible("LobbyUI"));
  EXPECT_EQ(TextOf("LobbyUI", "Pages/Content/Battle/Record"), "Longest Survived: 02:05");
  EXPECT_EQ(WalletMeta(), walletBefore + 9);

  // A shorter survival keeps the record and shows no mark.
  StartBattleFromLobby();
  // 60 is below the 125 kept from the first battle, so the record stays at "02:05".
  Battle().Timer = 60;
  KillHero();
  ASSERT_TRUE(StepUntil([&] { return Visible("RoundLose"); }, 10));
  EXPECT_EQ(TextOf("RoundLose", "Panel/Time/Value"), "01:00");
  EXPECT_EQ(TextOf("RoundLose", "Panel/Record/Value"), "02:05");
  EXPECT_FALSE(Shown("RoundLose", "Panel/NewRecord"));
  EXPECT_FALSE(Shown("RoundLose", "Panel/Loot"));  // nothing collected
}

TEST_F(BattleEndTest, EachButtonOfTheDefeatLeadsToItsLobbyPage) {
  StartLevelOne();
  struct Case {
    const char* button;
    const char* page;
  };
  for (const Case c : {Case{"Panel/Battle", "Battle"}, Case{"Panel/Upgrades", "Upgrades"}}) {
    SCOPED_TRACE(c.button);
    // The first case uses the battle already started. Its button leads back to the lobby and
    // clears bc, so the second case needs a new battle.
    if (!Gm().bc) StartBattleFromLobby();
    KillHero();
    ASSERT_TRUE(StepUntil([&] { return Visible("RoundLose"); }, 10));
    StepSeconds(1);  // the popup has opened
    ASSERT_TRUE(Press("RoundLose", c.button));
    StepSeconds(1);
    ASSERT_TRUE(Visible("LobbyUI"));
    EXPECT_FALSE(Visible("RoundLose"));
    // Page and tab are checked separately because they are two components that must move together.
    EXPECT_EQ(LobbyPage(), c.page);
    EXPECT_EQ(SelectedTab(), c.page);
  }
}

TEST_F(BattleEndTest, LessThanOneMetaStillShowsTheLootRow) {
  StartLevelOne();
  BattleWallet().Add("Meta", 0.5);
  const double walletBefore = WalletMeta();
  KillHero();
  ASSERT_TRUE(StepUntil([&] { return Visible("RoundLose"); }, 10));
  // The row depends on the exact amount being above zero and not on the whole number shown, so 0.5
  // keeps it although it reads "0".
  EXPECT_TRUE(Shown("RoundLose", "Panel/Loot"));
  EXPECT_EQ(TextOf("RoundLose", "Panel/Loot/Value"), "0<sprite index=1>");  // whole units
  EXPECT_EQ(WalletMeta(), walletBefore + 0.5);
}

TEST_F(BattleEndTest, ForfeitFromThePauseReturnsToTheLobbyWithNothingAndNoLoss) {
  StartLevelOne();
  BattleWallet().Add("Meta", 12);
  const double walletBefore = WalletMeta();
  // Losing focus opens the pause popup, which spares the test the pause button.
  Gm().OnApplicationFocus(false);
  Step(10);
  ASSERT_TRUE(Visible("PauseUI"));
  ASSERT_TRUE(Press("PauseUI", "Panel/Quit"));
  Step(10);
  ASSERT_TRUE(Visible("DialogYN"));
  EXPECT_EQ(TextOf("DialogYN", "Panel/Title"), "Give up?");
  ASSERT_TRUE(Press("DialogYN", "Panel/Button1"));
  Step(12);

  EXPECT_EQ(Gm().bc, nullptr);
  EXPECT_TRUE(Visible("LobbyUI"));
  EXPECT_FALSE(Visible("PauseUI"));
  // The 12 collected are wiped from the battle's wallet, not merely left unpaid.
  EXPECT_EQ(BattleWallet().GetValue("Meta"), 0);
  // Leaves time for a defeat popup that might come late, so its absence means something.
  StepSeconds(3);
  EXPECT_FALSE(Visible("RoundLose"));
  EXPECT_EQ(State().PlayerState.LoseSessionsCount, 0);
  EXPECT_EQ(WalletMeta(), walletBefore);
  // No session is left in the state, so there is no battle to resume after a forfeit.
  EXPECT_EQ(State().BattleSessionState, nullptr);
}

TEST_F(BattleEndTest, TheGiveUpQuestionInvitesToStayAndStayingKeepsTheBattle) {
  StartLevelOne();
  BattleWallet().Add("Meta", 12);
  Gm().OnApplicationFocus(false);
  Step(10);
  ASSERT_TRUE(Press("PauseUI", "Panel/Quit"));
  Step(10);
  ASSERT_TRUE(Visible("DialogYN"));
  // The cast is unchecked and relies on the screen registered as "DialogYN" being of that type.
  // The assertion above has already ruled out null.
  auto* dialog = static_cast<DialogYN*>(Screen("DialogYN"));
  auto colourOf = [&](const char* node) {
    return FindUI(*driver, PathOf("DialogYN", node))->GetComponent<engine::Image>()->color;
  };
  EXPECT_EQ(TextOf("DialogYN", "Panel/Button2/Label"), "Stay");
  // Staying carries the inviting colour and giving up the warning one, so the two must not be
  // swapped.
  EXPECT_EQ(colourOf("Panel/Button2"), dialog->invitingColor);
  EXPECT_EQ(colourOf("Panel/Button1"), dialog->warningColor);

  ASSERT_TRUE(Press("DialogYN", "Panel/Button2"));
  Step(12);
  EXPECT_FALSE(Visible("DialogYN"));
  // Staying closes the question alone and leads back to the pause popup, not straight into the
  // battle.
  EXPECT_TRUE(Visible("PauseUI"));
  EXPECT_NE(Gm().bc, nullptr);
  EXPECT_EQ(BattleWallet().GetValue("Meta"), 12);
}

TEST_F(BattleEndTest, PauseOffersNoQuitOnTheTutorialAndContinueCloses) {
  // At level 0 the game is in a battle right after booting, so StartBattleFromLobby is not needed
  // and its check for the lobby would fail.
  BootAt(0);
  ASSERT_NE(Gm().bc, nullptr);
  Gm().OnApplicationFocus(false);
  Step(10);
  ASSERT_TRUE(Visible("PauseUI"));
  EXPECT_FALSE(Shown("PauseUI", "Panel/Quit"));
  // A slot per line each group allows, all empty before any perk is taken.
  const engine::GameObject* battlePerks = FindUI(*driver, PathOf("PauseUI", "Panel/BattlePerks"));
  const engine::GameObject* economyPerks = FindUI(*driver, PathOf("PauseUI", "Panel/EconomyPerks"));
  ASSERT_NE(battlePerks, nullptr);
  ASSERT_NE(economyPerks, nullptr);
  // The slots are child objects of the row, so counting children gives the number of lines: four
  // for battle and two for economy.
  EXPECT_EQ(battlePerks->children().size(), 4u);
  EXPECT_EQ(economyPerks->children().size(), 2u);
  ASSERT_TRUE(Press("PauseUI", "Panel/Continue"));
  Step(12);
  EXPECT_FALSE(Visible("PauseUI"));
  EXPECT_NE(Gm().bc, nullptr);
}

}  // namespace
}  // namespace varnok::test
