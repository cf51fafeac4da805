/*
 * Drives the battle screen from two sides: events of the manager, the session's wallet and the
 * boss refresh counters, bars and panels, while Update polls values such as the wave timer, hero
 * health and the next fly offer. Prepare binds the buttons, Start subscribes to the manager and
 * sets the first state, and Show adds the wallet and popup listeners. The chosen speed lives in
 * _gameSpeed and reaches the engine as a global time scale, which an open popup turns to 0. Short
 * animations keep their routine handles, so a new run can stop the one before it.
 */
#include "game/ui/battle/Ingame.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/NumberFormat.h"
#include "engine/ui/text/Text.h"
#include "game/battle/BattleSession.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/flow/Level.h"
#include "game/battle/units/BattleController.h"
#include "game/battle/units/Unit.h"
#include "game/core/Condition.h"
#include "game/core/CurrencyConfig.h"
#include "game/core/Facade.h"
#include "game/core/GameConstants.h"
#include "game/core/GameState.h"
#include "game/core/HelperCompare.h"
#include "game/core/HelperRoutines.h"
#include "game/items/UIIngameStatUpgrades.h"
#include "game/services/AdsController.h"
#include "game/ui/battle/BattleRewards.h"
#include "game/ui/battle/IngamePanels.h"
#include "game/ui/battle/IngameTabs.h"
#include "game/ui/battle/Ingame_FlyButton.h"
#include "game/ui/battle/SpeedUpAdvert.h"
#include "game/ui/shell/UIMain.h"
#include "game/ui/tutorial/TutorialController.h"

namespace varnok {

namespace {

const std::string kCore(GameConstants::CurrencyCore);
const std::string kMeta(GameConstants::CurrencyMeta);
// Both tutorial steps of the first core upgrades open the second tab on the first level.
constexpr std::string_view kFirstCoreUpgradeStep = "FirstCoreUpgradeStep";
constexpr std::string_view kSecondCoreUpgradeStep = "SecondCoreUpgradeStep";

// Touches the node only when its state differs, so callers that run every frame cause no repeated
// switching. An empty reference does nothing.
void SetActive(const engine::Ref<engine::GameObject>& node, bool on) {
  if (engine::GameObject* o = node.get(); o != nullptr && o->activeSelf() != on) o->SetActive(on);
}

void SetFill(const engine::Ref<engine::Image>& image, float value) {
  if (engine::Image* i = image.get()) i->fillAmount = value;
}

// Halves to even, as the health text rounds.
long RoundHalfEven(float value) {
  // lrint follows the thread's current rounding mode, so the mode is set to nearest and then put
  // back for other floating-point code. 2.5 gives 2 and 3.5 gives 4, where std::lround would give
  // 3 and 4.
  const int mode = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const long rounded = std::lrint(value);
  std::fesetround(mode);
  return rounded;
}

// Labels rewritten every frame ask for a layout pass only when their text changes.
void SetLabel(const engine::Ref<engine::Text>& label, std::string value) {
  if (engine::Text* t = label.get(); t != nullptr && t->text != value) t->SetText(std::move(value));
}

std::string CounterText(double amount, std::string_view currency) {
  const CurrencyItemConfig* config = CurrencyConfig::Find(currency);
  return engine::FormatGeneral(amount) +
         engine::FormatComposite("<sprite index={0}>", config ? config->spriteIndex : 0);
}

}  // namespace

// --- Read by others --------------------------------------------------------------------------

UIIngameStatUpgrades* Ingame::UIStatUpgrades() const { return _uiStatUpgrades.get(); }
IngamePanels* Ingame::Panels() const { return _ingamePanels.get(); }

engine::RectTransform* Ingame::CoreCurrencyTextRT() const {
  engine::Text* label = coreCurrencyText.get();
  return label ? engine::RectTransform::Of(label->transform()) : nullptr;
}

engine::RectTransform* Ingame::MetaCurrencyTextRT() const {
  engine::Text* label = metaCurrencyText.get();
  return label ? engine::RectTransform::Of(label->transform()) : nullptr;
}

// --- Screen ----------------------------------------------------------------------------------

void Ingame::Prepare() {
  // A button the layout leaves empty is skipped, so each of these controls is optional.
  const auto bind = [this](const engine::Ref<engine::Button>& button, std::function<void()> action) {
    if (engine::Button* b = button.get()) Track(b->onClick.AddListener(std::move(action)));
  };
  bind(buttonPlus, [this] { OnButton_Plus(); });
  bind(buttonMinus, [this] { OnButton_Minus(); });
  bind(pauseButton, [this] { OnButton_Pause(); });
  bind(exitButton, [this] { OnButton_Exit(); });
  bind(levelUpButton, [this] { OnButton_LevelUp(); });
  if (engine::GameObject* ad = buttonsSpeedAD.get())
    if (engine::Button* b = ad->GetComponent<engine::Button>()) Track(b->onClick.AddListener([this] { GameSpeedForAD(); }));
  // The index is copied into the listener, so each button keeps its own number after the loop has
  // ended.
  for (size_t i = 0; i < tabButtons.size(); ++i)
    if (Ingame_TabButton* tab = tabButtons[i].get())
      bind(tab->button, [this, i] { OnButton_Tab(static_cast<int>(i)); });
  if (Ingame_FlyButton* fly = flyButton.get()) bind(fly->button, [this] { OnClickFlyButton(); });
}

void Ingame::Start() {
  GameManager* gm = GameManager::Instance();
  // Fills the panel now only if the hero already exists; otherwise OnBattleStart fills it when
  // that event comes.
  if (gm != nullptr && gm->Hero && _uiStatUpgrades) _uiStatUpgrades->SetupUpgrades();
  if (gm != nullptr) {
    expChange_ = gm->OnExpChange.Subscribe([this] { OnExpChange(); });
    // The event reports later changes only, so the handler is called once by hand to show the
    // present value. The Core counter below does the same.
    OnExpChange();
    coreChange_ = gm->OnCoreCurrencyChange.Subscribe([this] { OnСoreCurrencyChange(); });
    OnСoreCurrencyChange();
    battleStart_ = gm->OnBattleStart.Subscribe([this] { OnBattleStart(); });
    perkAdd_ = gm->OnPerkAdd.Subscribe([this] { OnPerkAdd(); });
  }
  SetGameSpeed(minSpeed);
  SetBoss(nullptr);
  UpdateSpeedButtons();
  UpdateTabs();
  // Has to follow UpdateTabs: both write the same locks, and the last write stands.
  LockTutorialTabs();
  // The first tab is the one that neither locking step closes, so it can always be opened here.
  SetSelectTab(0);
  if (Ingame_FlyButton* fly = flyButton.get()) fly->SetActive(false);
}

void Ingame::Show() {
  UIComponent::Show();
  GameManager* gm = GameManager::Instance();
  if (gm != nullptr && gm->Session) {
    // The wallet belongs to the session, so the listener is taken at each showing and follows the
    // session that is current then.
    metaChange_ = gm->Session->CurrencyHolder().AddListener(kMeta, [this] { OnMetaCurrencyChange(); });
    OnMetaCurrencyChange();
  }
  if (UIMain* root = UIMain::main()) uiChange_ = root->OnUIChange.Subscribe([this] { OnUIChange(); });
}

void Ingame::Hide() {
  // A hidden screen must not go on setting the global time scale when popups open or close.
  // Dropping the listener first also keeps out a UI change raised during the hiding itself.
  uiChange_.Unsubscribe();
  UIComponent::Hide();
}

// --- Time scale and speed --------------------------------------------------------------------

float Ingame::TimeScaleFor(int speed) {
  const GameManager* gm = GameManager::Instance();
  // Without a manager or its bc the scale is 1, whatever speed was chosen. Otherwise a speed of 3
  // gives 3, or 0 while a popup is open.
  if (gm == nullptr || !gm->bc) return 1;
  const UIMain* root = UIMain::main();
  return root != nullptr && root->IsAnyPopups() ? 0.0f : static_cast<float>(speed);
}

// Works the scale out again from _gameSpeed instead of saving the old one, so closing the last of
// several popups brings the chosen speed back.
void Ingame::OnUIChange() { engine::Time::SetTimeScale(TimeScaleFor(_gameSpeed)); }

void Ingame::SetGameSpeed(int value) {
  // With limits of 1 and 3, a request for 4 is held at 3, which disables plus and leaves minus
  // usable. The limits must be in order, as the type description checks.
  _gameSpeed = std::clamp(value, minSpeed, maxSpeed);
  engine::Time::SetTimeScale(static_cast<float>(_gameSpeed));
  if (engine::Text* label = speedText.get()) label->SetText("x" + std::to_string(_gameSpeed));
  if (engine::Button* plus = buttonPlus.get()) plus->interactable = _gameSpeed < maxSpeed;
  if (engine::Button* minus = buttonMinus.get()) minus->interactable = _gameSpeed > minSpeed;
}

void Ingame::UpdateSpeedButtons() {
  const GameManager* gm = GameManager::Instance();
  // The speed selector and the advert button exclude each other, and on the first level, number 0,
  // both stay hidden. Permission comes from the manager or from the session's note that the advert
  // was shown.
  const bool allowed = gm != nullptr && (gm->IsGameSpeedUpAllowed() ||
                                         (gm->Session && gm->Session->State().IsSpeedUpAdShowed));
  const bool pastFirstLevel = Facade::State().LevelsState.Level > 0;
  SetActive(buttonsSpeed, allowed && pastFirstLevel);
  SetActive(buttonsSpeedAD, !allowed && pastFirstLevel);
}

void Ingame::GameSpeedForAD() {
  if (!AdsController::IsRewardedVideoReady()) {
    RunNoAdsNotice();
    return;
  }
  // The advert can finish after this screen is gone, so the callback holds a Ref and checks it
  // instead of capturing this.
  const engine::Ref<Ingame> self(this);
  RequestSpeedUpAdvert([self] {
    if (Ingame* screen = self.get()) screen->UpdateSpeedButtons();
  });
}

void Ingame::RunNoAdsNotice() {
  if (!noAds || !gameObject()->activeInHierarchy()) return;
  // Repeated clicks restart the notice; two routines at once would both write the alpha.
  StopRoutine(noAdsCrt_);
  noAdsCrt_ = StartRoutine(Helper::Crt(noAdsTime, [this](float p) {
    // Half a sine wave, raised by 1.5 and cut at 1, gives a fade in, a hold and a fade out. At p =
    // 0.1 the alpha is about 0.46, and it stays at 1 from about 0.23 to 0.77.
    const float alpha = std::clamp(std::sin(p * std::numbers::pi_v<float>) * 1.5f, 0.0f, 1.0f);
    if (engine::CanvasGroup* group = noAds.get()) group->alpha = alpha;
  }));
}

// --- Experience and counters -------------------------------------------------------------------

void Ingame::OnExpChange() {
  const GameManager* gm = GameManager::Instance();
  if (gm == nullptr) return;
  const int level = gm->CurrentLevel();
  if (engine::Text* from = levelFromText.get()) from->SetText(std::to_string(level));
  if (engine::Text* to = levelToText.get()) to->SetText(std::to_string(level + 1));
  engine::Image* fill = levelProgress.get();
  if (fill == nullptr) return;
  // 30 of 120 points gives 0.25. A requirement of 0 gives an empty line rather than a division by
  // zero.
  const float target =
      gm->ExpToNextLevel > 0 ? static_cast<float>(gm->CurrentExp) / static_cast<float>(gm->ExpToNextLevel) : 0;
  // Stopped before either branch, or a fill still running would overwrite the jump below.
  StopRoutine(expCrt_);
  // A level-up starts the line again: it jumps back rather than running backwards.
  if (!gameObject()->activeInHierarchy() || target <= fill->fillAmount) {
    fill->fillAmount = target;
    return;
  }
  // Starts from what is drawn now, so points gained during a fill carry it on without a jump. From
  // 0.25 to 0.75, half the time gives 0.5.
  const float from = fill->fillAmount;
  const engine::Ref<engine::Image> image(fill);
  expCrt_ = StartRoutine(Helper::Crt(kExpFillTime, [image, from, target](float p) {
    if (engine::Image* i = image.get()) i->fillAmount = from + (target - from) * std::clamp(p, 0.0f, 1.0f);
  }));
}

void Ingame::SetCounter(const engine::Ref<engine::Text>& label, double amount, std::string_view currency,
                        engine::RoutineHandle& pulse) {
  engine::Text* text = label.get();
  if (text == nullptr) return;
  text->SetText(CounterText(amount, currency));
  StopRoutine(pulse);
  // A pulse stopped midway leaves the label enlarged, so its size is reset before a new pulse or
  // the early return.
  text->transform()->SetLocalScale(engine::Vector3::one());
  if (!gameObject()->activeInHierarchy()) return;
  const engine::Ref<engine::Text> ref(text);
  pulse = StartRoutine(Helper::Crt(kPulseTime, [ref](float p) {
    // The label grows to 1 + kPulse at half time and is back at 1 at the end. The clamp removes
    // the tiny negative value that the sine of a rounded pi gives.
    const float s = 1 + kPulse * std::clamp(std::sin(p * std::numbers::pi_v<float>), 0.0f, 1.0f);
    if (engine::Text* t = ref.get()) t->transform()->SetLocalScale({s, s, s});
  }));
}

void Ingame::OnСoreCurrencyChange() {
  const GameManager* gm = GameManager::Instance();
  SetCounter(coreCurrencyText, gm ? gm->CoreCurrency() : 0, kCore, corePulse_);
}

void Ingame::OnMetaCurrencyChange() {
  const GameManager* gm = GameManager::Instance();
  // Remembers the amount on the label. Update compares it with the session's total each frame, so
  // storing it here prevents a second refresh for the same change.
  shownMeta_ = gm != nullptr && gm->Session ? gm->Session->MetaCurrencyCollected() : 0;
  SetCounter(metaCurrencyText, shownMeta_, kMeta, metaPulse_);
}

// --- Battle events ---------------------------------------------------------------------------

void Ingame::RebuildUpgradePanel() {
  if (UIIngameStatUpgrades* panel = _uiStatUpgrades.get()) panel->SetupUpgrades();
}

void Ingame::OnBattleStart() {
  // The screen is reused between battles, so the boss bar, speed and chosen tab of the last one
  // are put back to their starting state here.
  RebuildUpgradePanel();
  SetBoss(nullptr);
  SetGameSpeed(minSpeed);
  OnСoreCurrencyChange();
  OnMetaCurrencyChange();
  UpdateSpeedButtons();
  UpdateTabs();
  if (engine::CanvasGroup* group = noAds.get()) group->alpha = 0;
  SetSelectTab(0);
  if (IngamePanels* panels = _ingamePanels.get()) panels->Clear();
}

void Ingame::OnPerkAdd() { RebuildUpgradePanel(); }

// --- Boss bar ----------------------------------------------------------------------------------

Unit* Ingame::Boss() const { return _boss.get(); }

void Ingame::SetBoss(Unit* boss) {
  _boss = boss;
  // The old boss's listener and trail are dropped before anything else, so a former boss cannot
  // move the bar of the next one.
  bossHp_.Unsubscribe();
  StopRoutine(bossCrt_);
  // The boss bar and the experience line take turns; passing null ends the boss display and brings
  // the line back.
  SetActive(bossHPGO, boss != nullptr);
  SetActive(expLineGO, boss == nullptr);
  if (boss == nullptr) return;
  bossHp_ = boss->OnHPChange.Subscribe([this] { OnBossHPChange(); });
  SetFill(bossHP_R, 1);
  SetFill(bossHP_W, 1);
}

void Ingame::OnBossHPChange() {
  const Unit* boss = _boss.get();
  if (boss == nullptr) return;
  const float max = boss->MaxHp();
  // 150 of 200 gives 0.75. The clamp keeps the fill within the bar, and a maximum of 0 gives an
  // empty one.
  const float value = max > 0 ? std::clamp(boss->HPTotal() / max, 0.0f, 1.0f) : 0;
  SetFill(bossHP_R, value);
  engine::Image* trail = bossHP_W.get();
  if (trail == nullptr) return;
  // The front bar has already jumped to the new value, and the trail follows from wherever it is
  // drawn. A second hit during the run therefore continues from that point instead of snapping
  // back.
  StopRoutine(bossCrt_);
  if (!gameObject()->activeInHierarchy()) {
    trail->fillAmount = value;
    return;
  }
  const float from = trail->fillAmount;
  const engine::Ref<engine::Image> image(trail);
  bossCrt_ = StartRoutine(Helper::Crt(kBossTrailTime, [image, from, value](float p) {
    if (engine::Image* i = image.get()) i->fillAmount = from + (value - from) * std::clamp(p, 0.0f, 1.0f);
  }));
}

// --- Tabs --------------------------------------------------------------------------------------

void Ingame::UpdateTabs() {
  // With no condition set nothing is locked, and the first tab stays open in either case.
  const bool othersLocked = _unlockOtherTabsCondition && !Helper::IsSafeDone(_unlockOtherTabsCondition);
  for (size_t i = 0; i < tabButtons.size(); ++i)
    if (Ingame_TabButton* tab = tabButtons[i].get()) tab->UpdateLock(i != 0 && othersLocked);
}

void Ingame::LockTutorialTabs() {
  if (Facade::State().LevelsState.Level != 0) return;
  // The tutorial opens the second tab itself once both core upgrades were bought; the
  // lock is the screen's first state only, so a later battle start does not take back
  // what the tutorial opened.
  const bool coreUpgradesDone = TutorialController::IsStepDone(kSecondCoreUpgradeStep) &&
                                TutorialController::IsStepDone(kFirstCoreUpgradeStep);
  // On the first level the tab at index 1 opens once both steps are done, while those from index 2
  // on stay locked whatever the tutorial has reached.
  for (size_t i = 1; i < tabButtons.size(); ++i)
    if (Ingame_TabButton* tab = tabButtons[i].get()) tab->UpdateLock(i >= 2 || !coreUpgradesDone);
}

// The index is not limited here: one beyond the lists leaves each tab unselected and each panel
// and notice hidden.
void Ingame::SetSelectTab(int index) {
  _selectTab = index;
  for (size_t i = 0; i < tabButtons.size(); ++i)
    if (Ingame_TabButton* tab = tabButtons[i].get()) tab->UpdateSelect(static_cast<int>(i) == index);
  for (size_t i = 0; i < tabPanels.size(); ++i)
    if (Ingame_TabPanel* panel = tabPanels[i].get()) panel->gameObject()->SetActive(static_cast<int>(i) == index);
  for (size_t i = 0; i < tabInfos.size(); ++i) {
    bool on = false;
    // A notice needs a selected tab whose panel exists and reports no active upgrade; the other
    // notices are switched off.
    if (static_cast<int>(i) == index && i < tabPanels.size())
      if (const Ingame_TabPanel* panel = tabPanels[i].get()) on = !panel->HasActiveUpgrade();
    SetActive(tabInfos[i], on);
  }
}

// --- Buttons -----------------------------------------------------------------------------------

void Ingame::OnButton_Pause() {
  if (UIMain* root = UIMain::main()) root->ShowScreen("PauseUI");
}

void Ingame::OnButton_LevelUp() {
  // Adds the full requirement, not just the missing part: at 40 of 100 the total grows by 100, not
  // by 60.
  if (GameManager* gm = GameManager::Instance()) gm->SetTotalExp(gm->TotalExp() + gm->ExpToNextLevel);
}

void Ingame::OnButton_Exit() {
  GameManager* gm = GameManager::Instance();
  if (gm == nullptr) return;
  gm->StopLevel();
  gm->ToLobby();
}

void Ingame::OnClickFlyButton() {
  if (UIMain* root = UIMain::main()) root->ShowScreen("PauseUI");
  GameManager* gm = GameManager::Instance();
  if (gm == nullptr || !currentFlyData) return;
  // Held weakly, so a pending advert does not keep a finished battle alive. The reward below is
  // copied, since a later offer may replace currentFlyData before the advert ends.
  const std::weak_ptr<BattleSession> battle = gm->Session;
  const engine::Ref<Ingame> self(this);
  const TRewardData reward = currentFlyData->ToReward();
  AdsController::ActivateWithRewardedVideo(
      [self, battle, reward] {
        const GameManager* now = GameManager::Instance();
        // The offer belongs to its battle: a reward that arrives after that battle grants nothing.
        const std::shared_ptr<BattleSession> session = battle.lock();
        if (now == nullptr || !session || now->Session != session) return;
        if (Ingame* screen = self.get())
          if (Ingame_FlyButton* fly = screen->flyButton.get()) fly->SetActive(false);
        const std::vector<TRewardData> rewards{reward};
        // The list is copied into the callback because a popup may call it long after this
        // function has returned.
        BattleRewards::Show(rewards, [rewards] {
          for (const TRewardData& r : rewards) BattleRewards::Apply(r);
        });
      },
      "FlyButton", "", "", 0);
}

// --- Every frame -------------------------------------------------------------------------------

void Ingame::Update() {
  UpdateRoundTimer();
  UpdateHero();
  UpdateStatText();
  SlideBottom();
  TryShowFlyButton();
  // The battle's Meta can grow through a wallet other than the session's own (the same
  // record), which raises no listener here: the counter catches up on its next frame.
  if (const GameManager* gm = GameManager::Instance(); gm != nullptr && gm->Session)
    if (static_cast<double>(gm->Session->MetaCurrencyCollected()) != shownMeta_) OnMetaCurrencyChange();
}

void Ingame::UpdateRoundTimer() {
  const GameManager* gm = GameManager::Instance();
  const Level* level = gm ? gm->Level.get() : nullptr;
  // The timer node shows during the default stage only; with no level its state is left as it is.
  if (level != nullptr) SetActive(roundTimerGO, level->LevelState() == LevelState::DefaultStage);
  if (level == nullptr || !gm->bc) return;
  // Rounded up, so the timer reaches zero only when the time has run out: 4.2 seconds left count
  // as 5.
  SetLabel(roundTimerText, engine::AsTime(std::ceil(level->GetLeftWaveTime()), kTimerFormat));
  // A hero multiplier of 0.5 reads x3, from (1 + 0.5) * 2, and without a hero the label reads x2.
  const float multiplier = gm->Hero ? gm->Hero->CurrentStats.MetaCurrencyMultiplier() : 0;
  SetLabel(coreCurrencyMultText, "<sprite index=1>x" + engine::FormatGeneral((1 + multiplier) * 2));
}

void Ingame::UpdateHero() {
  const GameManager* gm = GameManager::Instance();
  const Unit* hero = gm ? gm->Hero.get() : nullptr;
  if (hero == nullptr) return;
  const float max = hero->MaxHp();
  // A dead hero's bar is empty whatever health value remains, and a maximum of 0 does not reach
  // the division.
  SetFill(heroHP, hero->Alive() && max > 0 ? hero->HPTotal() / max : 0);
  SetLabel(heroHPtext, std::to_string(RoundHalfEven(hero->HPTotal())) + "/" + std::to_string(RoundHalfEven(max)));
}

void Ingame::UpdateStatText() {
  const GameManager* gm = GameManager::Instance();
  // The readout is optional, and without its label the text is not built at all.
  if (!statText || gm == nullptr || !gm->bc) return;
  // Each damage source gets one line, its damage followed by its kills in brackets: "Arrow - 120
  // (3)".
  std::string lines;
  for (const auto& [source, damage] : gm->bc->DamageStat)
    lines += source + " - " + engine::FormatGeneral(damage) + " (" + std::to_string(gm->bc->KillStat[source]) + ")\n";
  SetLabel(statText, std::move(lines));
}

void Ingame::SlideBottom() {
  engine::RectTransform* panel = bottom.get();
  if (panel == nullptr) return;
  const UIMain* root = UIMain::main();
  const bool popup = root != nullptr && root->IsAnyPopups();
  const engine::Vector2 at = panel->anchoredPosition();
  const engine::Vector2 target{at.x, popup ? hidePanelOffset : 0.0f};
  // On real time: it keeps sliding while a popup holds the battle.
  const float step = std::clamp(engine::Time::unscaledDeltaTime() * hidePanelSpeed, 0.0f, 1.0f);
  // Each frame covers a share of the distance left, so the panel slows as it arrives. With a speed
  // of 10 and a frame of 0.02 seconds the share is 0.2, and a gap of 100 shrinks to 80. The limit
  // of 1 keeps a long frame from overshooting.
  panel->SetAnchoredPosition(at + (target - at) * step);
}

void Ingame::TryShowFlyButton() {
  Ingame_FlyButton* fly = flyButton.get();
  GameManager* gm = GameManager::Instance();
  Level* level = gm ? gm->Level.get() : nullptr;
  // One offer flies at a time: while the button is active, a record that has come due waits.
  if (fly == nullptr || fly->Active() || level == nullptr || !gm->bc || !gm->Session) return;
  BattleSessionState& state = gm->Session->State();
  const float timer = gm->Timer();
  std::vector<FlyButtonData>& records = level->flyButtonDatas;
  // The count of offers already shown is also the index to search from: after two, the search
  // starts at record 2. It lives in the session, so the count belongs to the battle and not to the
  // screen. A negative count is raised to 0 before it becomes an unsigned index.
  for (size_t i = static_cast<size_t>(std::max(0, state.FlyButtonSpawned)); i < records.size(); ++i) {
    FlyButtonData& record = records[i];
    if (record.TimeSpawn() > timer) continue;
    ++state.FlyButtonSpawned;
    // Kept for OnClickFlyButton, which builds the reward from it when the player clicks.
    currentFlyData = record;
    fly->SetActive(true);
    fly->LifeTime = record.lifeTime;
    fly->SetText(BattleRewards::Text(record.ToReward()));
    return;
  }
}

}  // namespace varnok
