#pragma once
// The battle screen: the wave timer, the battle's Core and Meta counters, the hero's
// experience line and level numbers, the hero's health, the boss bar, the game-speed
// selector, the tabs of in-battle stat upgrades, the pause and exit buttons, the fly button
// and the banners.
//
// It owns the game's time scale during a battle: after every show and hide of any screen
// the time scale is 0 while a popup is open and the chosen speed (1 to 3) otherwise.
//
// It listens to the game flow's events from its first frame for the rest of the run, shown
// or not (so the trial screen's handlers run in normal battles too); it follows screen
// changes only while shown.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/battle/flow/FlyButtonData.h"
#include "game/ui/shell/UIComponent.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace varnok {

class Condition;
class IngamePanels;
class Ingame_FlyButton;
class Ingame_TabButton;
class Ingame_TabPanel;
class UIIngameStatUpgrades;
class Unit;

class Ingame : public UIComponent {
 public:
  static constexpr const char* kTimerFormat = "{0:00}:{1:00}";
  static constexpr float kExpFillTime = 0.15f;  // seconds of game time
  static constexpr float kPulseTime = 0.25f;
  static constexpr float kPulse = 0.1f;
  static constexpr float kBossTrailTime = 0.25f;

  // --- Scene ------------------------------------------------------------------------------
  engine::Ref<engine::GameObject> roundTimerGO;
  engine::Ref<engine::Text> roundTimerText;
  engine::Ref<engine::Text> coreCurrencyText;
  engine::Ref<engine::Text> metaCurrencyText;
  engine::Ref<engine::Text> coreCurrencyMultText;
  engine::Ref<engine::Text> levelFromText;
  engine::Ref<engine::Text> levelToText;
  engine::Ref<engine::Image> levelProgress;
  engine::Ref<engine::Image> heroHP;
  engine::Ref<engine::Text> heroHPtext;
  engine::Ref<engine::RectTransform> bottom;  // slides away while a popup is open
  engine::Ref<engine::Text> statText;         // optional damage and kill statistics
  engine::Ref<UIIngameStatUpgrades> _uiStatUpgrades;
  engine::Ref<engine::GameObject> bossHPGO;
  engine::Ref<engine::Image> bossHP_R;  // jumps to the boss's health
  engine::Ref<engine::Image> bossHP_W;  // trails behind it
  engine::Ref<engine::GameObject> expLineGO;
  engine::Ref<engine::GameObject> buttonsSpeed;
  engine::Ref<engine::Button> buttonPlus;
  engine::Ref<engine::Button> buttonMinus;
  engine::Ref<engine::Text> speedText;
  engine::Ref<engine::GameObject> buttonsSpeedAD;  // carries the advert button
  engine::Ref<IngamePanels> _ingamePanels;
  engine::Ref<engine::CanvasGroup> noAds;
  std::vector<engine::Ref<Ingame_TabButton>> tabButtons;
  std::vector<engine::Ref<Ingame_TabPanel>> tabPanels;
  std::vector<engine::Ref<engine::GameObject>> tabInfos;  // the empty-tab notice of each tab
  engine::Ref<engine::RectTransform> _freeAttackUpgradeTextHolder;
  engine::Ref<engine::RectTransform> _freeDefenseUpgradeTextHolder;
  engine::Ref<engine::RectTransform> _freeEconomyUpgradeTextHolder;
  std::shared_ptr<Condition> _unlockOtherTabsCondition;  // unlocks every tab but the first
  engine::Ref<Ingame_FlyButton> flyButton;
  engine::Ref<engine::Button> pauseButton;
  engine::Ref<engine::Button> exitButton;
  engine::Ref<engine::Button> levelUpButton;  // a developer's button: one level's experience

  // --- Tuning -----------------------------------------------------------------------------
  float hidePanelSpeed = 5;
  float hidePanelOffset = -550;
  int minSpeed = 1;
  int maxSpeed = 3;
  float noAdsTime = 0.5f;  // seconds of game time

  // --- Read by others ---------------------------------------------------------------------
  UIIngameStatUpgrades* UIStatUpgrades() const;
  IngamePanels* Panels() const;
  engine::RectTransform* FreeAttackUpgradeTextHolder() const { return _freeAttackUpgradeTextHolder.get(); }
  engine::RectTransform* FreeDefenseUpgradeTextHolder() const { return _freeDefenseUpgradeTextHolder.get(); }
  engine::RectTransform* FreeEconomyUpgradeTextHolder() const { return _freeEconomyUpgradeTextHolder.get(); }
  engine::RectTransform* CoreCurrencyTextRT() const;
  engine::RectTransform* MetaCurrencyTextRT() const;

  int GameSpeed() const { return _gameSpeed; }
  // Clamped to minSpeed..maxSpeed and applied to the time scale at once.
  void SetGameSpeed(int value);
  int SelectTab() const { return _selectTab; }
  void SetSelectTab(int index);
  Unit* Boss() const;
  void SetBoss(Unit* boss);
  const std::optional<FlyButtonData>& CurrentFlyData() const { return currentFlyData; }

  // --- Buttons ----------------------------------------------------------------------------
  void OnButton_Plus() { SetGameSpeed(_gameSpeed + 1); }
  void OnButton_Minus() { SetGameSpeed(_gameSpeed - 1); }
  void OnButton_Pause();
  void OnButton_Tab(int index) { SetSelectTab(index); }
  void OnButton_LevelUp();
  void OnButton_Exit();
  // The advert that unlocks the speed selector (the speed-up placement).
  void GameSpeedForAD();
  void OnClickFlyButton();

  // --- Listeners ----------------------------------------------------------------------------
  void OnExpChange();
  void OnСoreCurrencyChange();  // the third letter is a Cyrillic capital Es
  void OnMetaCurrencyChange();
  void OnBattleStart();
  void OnPerkAdd();
  void OnUIChange();
  void OnBossHPChange();

  void UpdateSpeedButtons();
  // Every tab but the first is locked while the unlock condition is set and not done.
  void UpdateTabs();
  // The time scale the rule gives now: 1 with no battle, 0 while a popup is open, else `speed`.
  static float TimeScaleFor(int speed);

  // --- Screen -------------------------------------------------------------------------------
  void Show() override;
  void Hide() override;
  void Prepare() override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void RebuildUpgradePanel();
  // On the first level, at the screen's first frame: the second tab stays locked until the
  // tutorial's two core upgrade steps are done, the others stay locked.
  void LockTutorialTabs();
  void SetCounter(const engine::Ref<engine::Text>& label, double amount, std::string_view currency,
                  engine::RoutineHandle& pulse);
  void RunNoAdsNotice();
  void UpdateRoundTimer();
  void UpdateHero();
  void UpdateStatText();
  void SlideBottom();
  void TryShowFlyButton();

  int _gameSpeed = 1;
  int _selectTab = 0;
  engine::Ref<Unit> _boss;
  std::optional<FlyButtonData> currentFlyData;

  double shownMeta_ = -1;  // the Meta amount on the counter
  engine::RoutineHandle expCrt_;
  engine::RoutineHandle corePulse_;
  engine::RoutineHandle metaPulse_;
  engine::RoutineHandle bossCrt_;
  engine::RoutineHandle noAdsCrt_;
  engine::ScopedSubscription expChange_;
  engine::ScopedSubscription coreChange_;
  engine::ScopedSubscription battleStart_;
  engine::ScopedSubscription perkAdd_;
  engine::ScopedSubscription metaChange_;
  engine::ScopedSubscription uiChange_;
  engine::ScopedSubscription bossHp_;
};

// The same screen with the trial level's layout; found by the battle screen's type too, so
// it must come after the plain one among the screens.
class IngameTrial : public Ingame {};

}  // namespace varnok
