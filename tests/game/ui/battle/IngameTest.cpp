// The battle screen in the booted game: the time scale it owns, the speed selector, its
// texts, the boss bar, the tabs and the fly button.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/text/Text.h"
#include "game/battle/BattleSession.h"
#include "game/battle/flow/BattleScreens.h"
#include "game/battle/flow/Level.h"
#include "game/battle/units/BattleController.h"
#include "game/battle/units/Unit.h"
#include "game/ui/battle/IngamePanels.h"
#include "game/ui/battle/IngameTabs.h"
#include "game/ui/battle/Ingame_FlyButton.h"
#include "game/ui/flytext/UIFlyText.h"
#include "game/services/AdsSettings.h"
#include "game/services/FakeAds.h"
#include "game/ui/shell/DialogYN.h"
#include "tests/game/ui/battle/BattleScreensFixture.h"

namespace varnok::test {
namespace {

const std::string kPlus = std::string(kIngame) + "/Top/Speed/Plus";
const std::string kMinus = std::string(kIngame) + "/Top/Speed/Minus";

// A fly button offering 5 Core for `lifeTime` seconds.
FlyButtonData CoreFlyButton(float lifeTime) {
  FlyButtonData offer;
  offer.reward = TRewardData{RewardType::Currency, 5, "Core", ""};
  offer.lifeTime = lifeTime;
  return offer;
}

std::string TextAt(GameDriver& driver, const std::string& path) {
  engine::GameObject* node = FindUI(driver, path);
  engine::Text* text = node ? node->GetComponent<engine::Text>() : nullptr;
  return text ? text->text : "<no text at " + path + ">";
}

TEST_F(BattleScreensTest, SpeedButtonsSetTheTimeScaleAndPopupsFreezeIt) {
  Boot(1);
  ASSERT_TRUE(Screen().IsVisible());
  EXPECT_EQ(engine::Time::timeScale(), 1);
  Tap(kPlus);
  Tap(kPlus);
  EXPECT_EQ(engine::Time::timeScale(), 3);
  EXPECT_EQ(TextAt(*driver, std::string(kIngame) + "/Top/Speed/Text"), "x3");
  // At the top the plus button no longer responds.
  EXPECT_EQ(Press(*driver, kPlus).reason, "not interactable");

  // A popup holds the battle from the moment it opens until its close animation has ended.
  UIMain::main()->Get<DialogYN>()->Show("Quit?", "", "Yes", "No", nullptr, nullptr);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  Step(8);
  Tap("Main/Canvas/UIHolder/DialogYN/Panel/Button2");
  Step(8);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  Step(2);
  EXPECT_EQ(engine::Time::timeScale(), 3);

  Tap(kMinus);
  EXPECT_EQ(engine::Time::timeScale(), 2);
}

TEST_F(BattleScreensTest, TheLobbyRunsAtTimeScaleOneAfterEveryScreenChange) {
  Boot(1);
  Tap(kPlus);
  UIMain::main()->Get<DialogYN>()->Show("Quit?", "", "Yes", "No", [this] { Screen().OnButton_Exit(); }, nullptr);
  Step(8);
  Tap("Main/Canvas/UIHolder/DialogYN/Panel/Button1");
  EXPECT_FALSE(Gm().bc);
  EXPECT_FALSE(Screen().IsVisible());
  StepSeconds(1);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  UIMain::main()->Get<DialogYN>()->Show("?", "", "Yes", "No", nullptr, nullptr);
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(BattleScreensTest, GameSpeedIsClampedToItsRange) {
  Boot(1);
  for (const auto& [asked, kept] : std::vector<std::pair<int, int>>{{0, 1}, {4, 3}, {2, 2}, {-5, 1}}) {
    Screen().SetGameSpeed(asked);
    EXPECT_EQ(Screen().GameSpeed(), kept) << asked;
    EXPECT_EQ(engine::Time::timeScale(), static_cast<float>(kept)) << asked;
  }
}

TEST_F(BattleScreensTest, TheFirstLevelHidesTheSpeedSelectorAndLocksTabsByTutorialSteps) {
  Boot(0, [this] { State().TutorialState.CompletedSteps = {"FirstCoreUpgradeStep", "SecondCoreUpgradeStep"}; });
  ASSERT_TRUE(Gm().bc);
  EXPECT_FALSE(FindUI(*driver, std::string(kIngame) + "/Top/Speed")->activeSelf());
  EXPECT_FALSE(FindUI(*driver, std::string(kIngame) + "/Top/SpeedAD")->activeSelf());
  EXPECT_TRUE(Screen().tabButtons[0]->button->interactable);
  EXPECT_TRUE(Screen().tabButtons[1]->button->interactable);
  EXPECT_FALSE(Screen().tabButtons[2]->button->interactable);

  Tap(std::string(kIngame) + "/Bottom/Tabs/Defence");
  EXPECT_EQ(Screen().SelectTab(), 1);
  EXPECT_FALSE(Screen().tabPanels[0]->gameObject()->activeSelf());
  EXPECT_TRUE(Screen().tabPanels[1]->gameObject()->activeSelf());
  EXPECT_EQ(Press(*driver, std::string(kIngame) + "/Bottom/Tabs/Economy").reason, "not interactable");
}

TEST_F(BattleScreensTest, TheTutorialLevelKeepsTheSecondTabLockedUntilBothStepsAreDone) {
  Boot(0, [this] { State().TutorialState.CompletedSteps = {"FirstCoreUpgradeStep"}; });
  EXPECT_FALSE(Screen().tabButtons[1]->button->interactable);
  EXPECT_TRUE(Screen().tabButtons[1]->lockGO->activeSelf());
}

TEST_F(BattleScreensTest, TheFirstLevelsTutorialLockIsTheScreensFirstStateOnly) {
  Boot(0);
  EXPECT_FALSE(Screen().tabButtons[1]->button->interactable);
  EXPECT_FALSE(Screen().tabButtons[2]->button->interactable);
  // The tutorial opens the second tab itself; a new battle on the first level (after a lost
  // one) starts with what the unlock condition gives and never locks it again.
  Screen().tabButtons[1]->UpdateLock(false);
  Gm().StopLevel();
  Gm().ToGame();
  Step();
  EXPECT_TRUE(Screen().tabButtons[1]->button->interactable);
}

TEST_F(BattleScreensTest, TextsReadAsWritten) {
  Boot(1);
  Level& level = *Gm().Level;
  Unit& hero = *Gm().Hero;
  Step();
  const int left = static_cast<int>(std::ceil(level.GetLeftWaveTime()));
  EXPECT_EQ(TextAt(*driver, std::string(kIngame) + "/Top/Timer/Text"),
            fmt::format("{:02}:{:02}", left / 60, left % 60));
  EXPECT_EQ(TextAt(*driver, std::string(kIngame) + "/Top/MetaMult"), "<sprite index=1>x2");

  Gm().SetCoreCurrency(37);
  EXPECT_EQ(TextAt(*driver, std::string(kIngame) + "/Top/Core"), "37<sprite index=0>");
  Gm().AddSessionMetaCurrency(6, true);
  Step();
  EXPECT_EQ(TextAt(*driver, std::string(kIngame) + "/Top/Meta"), "12<sprite index=1>");

  // Health and its maximum round halves to even (the battle stands still, so nothing heals).
  driver->SetTimeScale(0);
  hero.SetHPTotal(2.5f);
  Step();
  const std::string max = std::to_string(static_cast<long>(std::nearbyint(hero.MaxHp())));
  EXPECT_EQ(TextAt(*driver, std::string(kIngame) + "/Top/HP/Text"), "2/" + max);
  hero.SetHPTotal(3.5f);
  Step();
  EXPECT_EQ(TextAt(*driver, std::string(kIngame) + "/Top/HP/Text"), "4/" + max);

  EXPECT_EQ(TextAt(*driver, std::string(kIngame) + "/Top/ExpLine/From"), "1");
  EXPECT_EQ(TextAt(*driver, std::string(kIngame) + "/Top/ExpLine/To"), "2");
}

TEST_F(BattleScreensTest, TheStartBannerNamesTheNextWave) {
  Boot(1);
  Battle().WinWaves = 3;
  Gm().StartRoutine(BattleScreens::Current().StartWaveBanner());
  EXPECT_EQ(TextAt(*driver, std::string(kIngame) + "/Banners/StartWave/Text"), "Wave 4");
  EXPECT_TRUE(FindUI(*driver, std::string(kIngame) + "/Banners/StartWave")->activeSelf());
  // In, hold and out on real time, also while the battle stands still.
  driver->SetTimeScale(0);
  StepSeconds(2.1f);
  EXPECT_FALSE(FindUI(*driver, std::string(kIngame) + "/Banners/StartWave")->activeSelf());
}

TEST_F(BattleScreensTest, BannersRunOutOfSightWhileAPopupIsOpen) {
  Boot(1);
  // Drawn with some opacity this frame.
  auto drawn = [&](const std::string& text) {
    engine::DrawList list;
    engine::BuildUIDrawList(driver->engine().scene(), list);
    for (const engine::DrawCommand& c : list.commands)
      for (const engine::TextRun& run : c.runs)
        if (run.text == text && run.color.a * c.color.a > 0) return true;
    return false;
  };
  Gm().StartRoutine(BattleScreens::Current().StartWaveBanner());
  Step();
  ASSERT_TRUE(drawn("Wave 1"));
  Gm().SetTotalExp(10);  // a level-up: the perk choice fades in from nothing
  ASSERT_TRUE(Choice().IsVisible());
  Step();
  EXPECT_FALSE(drawn("Wave 1"));
  Step(9);
  EXPECT_FALSE(drawn("Wave 1"));
  Tap(std::string(kPerks) + "/Panel/Cards/Card0");
  StepSeconds(1.3f);
  ASSERT_FALSE(UIMain::main()->IsAnyPopups());
  Gm().StartRoutine(BattleScreens::Current().StartWaveBanner());
  Step();
  EXPECT_TRUE(drawn("Wave 1")) << "banners show again once the popup is gone";
}

TEST_F(BattleScreensTest, TheBossBarFollowsTheBoss) {
  Boot(1);
  engine::GameObject* bar = FindUI(*driver, std::string(kIngame) + "/Top/BossHP");
  engine::GameObject* expLine = FindUI(*driver, std::string(kIngame) + "/Top/ExpLine");
  EXPECT_FALSE(bar->activeSelf());
  Unit& boss = *Gm().Hero;  // any unit with health stands in for the boss
  boss.CurrentStats[StatType::RegenHp] = 0;
  BattleScreens::Current().ShowBoss(boss);
  EXPECT_TRUE(bar->activeSelf());
  EXPECT_FALSE(expLine->activeSelf());
  EXPECT_EQ(Screen().bossHP_R->fillAmount, 1);

  boss.SetHPTotal(boss.MaxHp() / 4);
  EXPECT_FLOAT_EQ(Screen().bossHP_R->fillAmount, 0.25f);
  EXPECT_FLOAT_EQ(Screen().bossHP_W->fillAmount, 1);  // trails behind
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(Screen().bossHP_W->fillAmount, 0.25f);

  BattleScreens::Current().ClearBoss();
  EXPECT_FALSE(bar->activeSelf());
  EXPECT_TRUE(expLine->activeSelf());
}

TEST_F(BattleScreensTest, FlyButtonsComeOutOneAtATimeAndPayAfterTheAdvert) {
  Boot(1);
  Level& level = *Gm().Level;
  const FlyButtonData offer = CoreFlyButton(3);
  level.flyButtonDatas = {offer, offer};
  Step();
  Ingame_FlyButton& fly = *Screen().flyButton;
  ASSERT_TRUE(fly.Active());
  EXPECT_EQ(Battle().FlyButtonSpawned, 1);
  EXPECT_EQ(fly.text->text, "<sprite index=0>5");
  Step(4);
  EXPECT_EQ(Battle().FlyButtonSpawned, 1);  // the second waits until the first is gone

  const int core = Gm().CoreCurrency();
  ads->ScriptShow({FakeAdvertisingService::ShowOutcome::Completed});
  StepSeconds(0.5f);  // an advert is loaded
  Tap(std::string(kIngame) + "/FlyArea/FlyButton");
  StepSeconds(0.5f);
  EXPECT_EQ(Gm().CoreCurrency(), core + 5);
  Step();
  EXPECT_EQ(Battle().FlyButtonSpawned, 2);
}

TEST_F(BattleScreensTest, AFlyButtonLivesItsLifetimeInRealSeconds) {
  Boot(1);
  const FlyButtonData offer = CoreFlyButton(2);
  Gm().Level->flyButtonDatas = {offer};
  Screen().SetGameSpeed(3);
  Step();
  Ingame_FlyButton& fly = *Screen().flyButton;
  ASSERT_TRUE(fly.Active());
  StepSeconds(1.9f);
  EXPECT_TRUE(fly.Active());
  // Then it fades out over its fade time of game time, a third of it in real time.
  StepSeconds(0.1f + fly.fadeTime / 3 + 0.15f);
  EXPECT_FALSE(fly.Active());
}

}  // namespace
}  // namespace varnok::test

namespace varnok::test {
namespace {

// In a development run the advert is the substitute popup, a registered popup like any
// other: the battle's clock stands still from the press until the popup has closed.
TEST_F(BattleScreensTest, ARewardedAdvertHoldsTheBattleUntilItCloses) {
  Boot(1);
  driver->game().assets().Get<AdsSettings>("services/ads_settings")->useFakeAdsPopup = true;
  const FlyButtonData offer = CoreFlyButton(30);
  Gm().Level->flyButtonDatas = {offer};
  StepSeconds(0.5f);  // the button is out and an advert is loaded
  ASSERT_TRUE(Screen().flyButton->Active());
  const int core = Gm().CoreCurrency();

  Tap(std::string(kIngame) + "/FlyArea/FlyButton");
  FakeAds* advert = UIMain::main()->Get<FakeAds>();
  ASSERT_NE(advert, nullptr);
  EXPECT_TRUE(advert->IsVisible());
  EXPECT_EQ(engine::Time::timeScale(), 0);
  const float clock = Battle().Timer;
  StepSeconds(3);
  EXPECT_EQ(Battle().Timer, clock);
  EXPECT_EQ(ads->showCount(), 0);  // the popup stands in for the service's video

  Tap("Main/Canvas/UIHolder/FakeAds/Panel/Accept");
  EXPECT_EQ(Gm().CoreCurrency(), core + 5);
  Step(8);  // the close animation: still a popup on screen
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_EQ(Battle().Timer, clock);
  Step(2);
  EXPECT_FALSE(advert->IsVisible());
  EXPECT_EQ(engine::Time::timeScale(), 1);
  StepSeconds(1);
  EXPECT_GT(Battle().Timer, clock);
}

// The advertising service's own video covers the whole game, as a real one does on a phone:
// the battle does not go on behind it, and picks up where it was once it has closed.
TEST_F(BattleScreensTest, TheServicesAdvertHoldsTheBattleWhileItCoversTheGame) {
  Boot(1);
  const FlyButtonData offer = CoreFlyButton(30);
  Gm().Level->flyButtonDatas = {offer};
  StepSeconds(0.5f);  // the button is out and an advert is loaded
  ASSERT_TRUE(Screen().flyButton->Active());
  const int core = Gm().CoreCurrency();

  FakeAdvertisingService::ShowScript video;
  video.videoLength = 3;
  video.closeDelay = 1;
  ads->ScriptShow({video});
  Tap(std::string(kIngame) + "/FlyArea/FlyButton");
  Step();
  ASSERT_TRUE(ads->showing());
  const float clock = Battle().Timer;
  StepSeconds(3.5f);
  EXPECT_EQ(Battle().Timer, clock);
  EXPECT_TRUE(driver->engine().paused());

  StepSeconds(1);
  EXPECT_FALSE(ads->showing());
  EXPECT_FALSE(driver->engine().paused());
  EXPECT_EQ(Gm().CoreCurrency(), core + 5);
}

// Kill rewards over the battlefield carry inline sprites: the world labels draw them as
// icons, as the canvas labels do, and never show a tag as text.
TEST_F(BattleScreensTest, WorldFlyTextsDrawTheirMarkupNotTheirTags) {
  Boot(1);
  bool sawSprite = false;
  for (int frame = 0; frame < 16 * 60 && !sawSprite; ++frame) {
    Step();
    engine::DrawList list;
    engine::BuildWorldDrawList(driver->engine().scene(), list);
    for (const engine::DrawCommand& command : list.commands)
      for (const engine::TextRun& run : command.runs) {
        ASSERT_EQ(run.text.find('<'), std::string::npos) << run.text;
        sawSprite = sawSprite || run.sprite != nullptr;
      }
  }
  EXPECT_GT(Battle().KilledEnemy, 0);
  EXPECT_TRUE(sawSprite);
}

TEST_F(BattleScreensTest, AHeroTrialShowsTheTrialScreenWhoseExitLeavesForTheLobby) {
  Boot(1);
  Gm().StopLevel();
  Gm().ToLobby();
  Gm().ToGame(Gm().CurrentChar());
  Step(2);
  Ingame* trial = UIMain::main()->Get<IngameTrial>();
  ASSERT_NE(trial, nullptr);
  EXPECT_TRUE(trial->IsVisible());
  EXPECT_FALSE(Screen().IsVisible());
  Tap("Main/Canvas/UIHolder/IngameTrial/Exit");
  EXPECT_FALSE(Gm().bc);
  EXPECT_FALSE(trial->IsVisible());
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(BattleScreensTest, WithoutTheWaveClearedPopupTheLevelMovesToItsNextWave) {
  Boot(5);
  ASSERT_EQ(UIMain::main()->Get("WaveWin"), nullptr);
  const std::string first = Gm().Level->CurrentWaveData()->Id;
  Battle().WinWaves = 1;
  BattleScreens::Current().ShowWaveWin();
  EXPECT_NE(Gm().Level->CurrentWaveData()->Id, first);
}

TEST_F(BattleScreensTest, BattleNumbersAndWaveGainsBecomeFlyTexts) {
  Boot(1);
  UIFlyText& fly = *UIMain::main()->FlyText();
  const size_t before = fly.LiveCount();
  FlyTextRequest damage;
  damage.text = "12";
  damage.color = engine::Color::white();
  Gm().bc->OnFlyText.Invoke(damage);
  BattleScreens::Current().WaveText("Core", "+1<sprite index=0>", 3, 1.5f);
  BattleScreens::Current().WaveText("Meta", "+1<sprite index=1>", 3, 1.5f);
  BattleScreens::Current().FreeUpgradeText(UpgradeGroup::Attack, "+Damage");
  EXPECT_EQ(fly.LiveCount(), before + 4);
  EXPECT_TRUE(BattleScreens::Current().HasUpgradePanel());
}

}  // namespace
}  // namespace varnok::test

namespace varnok::test {
namespace {

TEST_F(BattleScreensTest, TheStatisticsListEverySourceWithItsDamageAndKills) {
  Boot(1);
  engine::GameObject* node = Screen().gameObject()->scene().CreateObject("Stats", Screen().transform(),
                                                                          std::make_unique<engine::RectTransform>());
  Screen().statText = node->AddComponent<engine::Text>();
  BattleController& bc = *Gm().bc;
  bc.DamageStat.Clear();
  bc.KillStat.Clear();
  bc.DamageStat.Set("hero", 12.5f);
  bc.KillStat.Set("hero", 2);
  bc.DamageStat.Set("mine", 3);
  Step();
  EXPECT_EQ(Screen().statText->text, "hero - 12.5 (2)\nmine - 3 (0)\n");
}

}  // namespace
}  // namespace varnok::test
