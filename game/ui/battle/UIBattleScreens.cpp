/*
 * Answers the game flow's screen requests by looking up the UI root anew at each call and passing
 * the request to a registered screen. Where the root, the screen or a part of it is absent, a
 * request is dropped, answered with false or null, or handed to the base class. The state kept
 * between calls is the fly text subscription: ShowBattleScreen ties it to the current battle and
 * HideBattleScreens ends it. The installer at the end puts one such object in place on Awake,
 * watches screen changes from Start on, and withdraws it when destroyed.
 */
#include "game/ui/battle/UIBattleScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/units/BattleController.h"
#include "game/core/GameConstants.h"
#include "game/ui/battle/Ingame.h"
#include "game/ui/battle/IngamePanels.h"
#include "game/ui/battle/LevelProgressBarUI.h"
#include "game/ui/battle/PerkChangeUI.h"
#include "game/ui/flytext/UIFlyText.h"
#include "game/ui/lobby/LobbyServices.h"
#include "game/ui/shell/UIMain.h"

namespace varnok {

namespace {

UIMain* Root() { return UIMain::main(); }

void ShowByName(std::string_view name) {
  if (UIMain* root = Root()) root->ShowScreen(name);
}

// Finishes at once, so the banner methods can hand back a routine to wait for even without a
// screen or panels.
engine::Routine Nothing() { co_return; }

}  // namespace

Ingame* UIBattleScreens::BattleScreen() {
  UIMain* root = Root();
  if (root == nullptr) return nullptr;
  const std::vector<Ingame*> all = root->GetAll<Ingame>();
  // A visible screen wins over the order of registration; the fallback to the first one still
  // gives callers its panels and counters while no battle screen is on show.
  for (Ingame* screen : all)
    if (screen->IsVisible()) return screen;
  return all.empty() ? nullptr : all.front();
}

PerkChangeUI* UIBattleScreens::PerkChoice() {
  UIMain* root = Root();
  return root ? root->Get<PerkChangeUI>() : nullptr;
}

void UIBattleScreens::ShowBattleScreen(bool trial) {
  UIMain* root = Root();
  if (root == nullptr) return;
  if (trial) root->ShowScreen<IngameTrial>();
  else root->ShowScreen<Ingame>();
  // Dropped before the battle check, so a screen opened without a battle does not go on listening
  // to an earlier one.
  flyTexts_.Unsubscribe();
  GameManager* gm = GameManager::Instance();
  if (gm == nullptr || !gm->bc) return;
  // The handler captures nothing and finds the root and the spawner again for each request, so it
  // holds no pointer to UI that may be gone by then.
  flyTexts_ = gm->bc->OnFlyText.Subscribe([](const FlyTextRequest& request) {
    UIMain* r = Root();
    if (UIFlyText* fly = r ? r->FlyText() : nullptr)
      fly->AddTextWorld(request.position, request.text, request.color, {request.scale.x, request.scale.y, 1},
                        request.delay);
  });
}

void UIBattleScreens::HideBattleScreens() {
  // Comes before the root check, so the numbers stop even when there is no UI to hide.
  flyTexts_.Unsubscribe();
  UIMain* root = Root();
  if (root == nullptr) return;
  for (Ingame* screen : root->GetAll<Ingame>()) screen->Hide();
  // The battle screens leave the time scale to whoever comes next; nothing comes after a
  // battle that would pause it.
  const GameManager* gm = GameManager::Instance();
  if (gm == nullptr || !gm->bc) engine::Time::SetTimeScale(1);
}

void UIBattleScreens::ShowLobby() { ShowByName("LobbyUI"); }

void UIBattleScreens::TryShowActiveOffer() {
  // The hook is optional; an unset one is skipped.
  if (const auto& show = LobbyServices::Current().TryShowActiveOffer) show();
}

bool UIBattleScreens::IsAnyPopupVisible() {
  const UIMain* root = Root();
  return root != nullptr && root->IsAnyPopups();
}

bool UIBattleScreens::IsPerkChoiceVisible() {
  const PerkChangeUI* choice = PerkChoice();
  return choice != nullptr && choice->IsVisible();
}

void UIBattleScreens::ShowPerkChoice(const std::vector<std::shared_ptr<APerk>>& perks) {
  if (PerkChangeUI* choice = PerkChoice()) choice->Show(perks);
  else BattleScreens::ShowPerkChoice(perks);
}

void UIBattleScreens::ShowPause() { ShowByName("PauseUI"); }
void UIBattleScreens::ShowRoundWin() { ShowByName("RoundWin"); }
void UIBattleScreens::ShowRoundLose() { ShowByName("RoundLose"); }

void UIBattleScreens::ShowWaveWin() {
  UIMain* root = Root();
  // The popup is looked up before it is shown, because the choice between it and the base class
  // has to be made here: showing a missing name would leave the flow waiting for a popup that
  // never opens.
  if (root != nullptr && root->Get("WaveWin") != nullptr) root->ShowScreen("WaveWin");
  else BattleScreens::ShowWaveWin();
}

engine::Routine UIBattleScreens::StartWaveBanner() {
  Ingame* screen = BattleScreen();
  IngamePanels* panels = screen ? screen->Panels() : nullptr;
  return panels ? panels->ShowStartWavePanelCrt() : Nothing();
}

engine::Routine UIBattleScreens::EndWaveBanner() {
  Ingame* screen = BattleScreen();
  IngamePanels* panels = screen ? screen->Panels() : nullptr;
  return panels ? panels->AnimatePanelCrt(panels->EndWavePanelGO(), nullptr) : Nothing();
}

void UIBattleScreens::RebuildProgressBar() {
  UIMain* root = Root();
  UIComponent* popup = root ? root->Get("WaveWin") : nullptr;
  if (popup == nullptr) return;
  if (auto* bar = popup->gameObject()->GetComponentInChildren<LevelProgressBarUI>(true)) bar->SetContent(true);
}

// Each battle screen gets the boss, not just the visible one, so a screen shown later in the fight
// already has it.
void UIBattleScreens::ShowBoss(Unit& boss) {
  if (UIMain* root = Root())
    for (Ingame* screen : root->GetAll<Ingame>()) screen->SetBoss(&boss);
}

// Goes over the same screens as ShowBoss, so that a hidden one does not come back with the old
// boss.
void UIBattleScreens::ClearBoss() {
  if (UIMain* root = Root())
    for (Ingame* screen : root->GetAll<Ingame>()) screen->SetBoss(nullptr);
}

bool UIBattleScreens::HasUpgradePanel() {
  const Ingame* screen = BattleScreen();
  return screen != nullptr && screen->UIStatUpgrades() != nullptr;
}

void UIBattleScreens::WaveText(std::string_view currency, const std::string& text, float scale, float lifeTime) {
  UIMain* root = Root();
  UIFlyText* fly = root ? root->FlyText() : nullptr;
  const Ingame* screen = BattleScreen();
  if (fly == nullptr || screen == nullptr) return;
  // Any currency other than the meta one rises from the core currency's counter.
  const engine::RectTransform* from =
      currency == GameConstants::CurrencyMeta ? screen->MetaCurrencyTextRT() : screen->CoreCurrencyTextRT();
  if (from == nullptr) return;
  fly->AddTextCanvas(fly->canvasTemplate, *from, text, engine::Color::white(), {scale, scale, scale}, lifeTime);
}

void UIBattleScreens::WorldText(engine::Vector3 position, const std::string& text, engine::Color color) {
  UIMain* root = Root();
  if (UIFlyText* fly = root ? root->FlyText() : nullptr) fly->AddTextWorld(position, text, color, engine::Vector3::one(), 0);
}

void UIBattleScreens::FreeUpgradeText(UpgradeGroup group, const std::string& text) {
  UIMain* root = Root();
  UIFlyText* fly = root ? root->FlyText() : nullptr;
  const Ingame* screen = BattleScreen();
  if (fly == nullptr || screen == nullptr) return;
  // Any group other than attack and defense falls to the economy holder.
  const engine::RectTransform* holder = group == UpgradeGroup::Attack    ? screen->FreeAttackUpgradeTextHolder()
                                        : group == UpgradeGroup::Defense ? screen->FreeDefenseUpgradeTextHolder()
                                                                         : screen->FreeEconomyUpgradeTextHolder();
  if (holder == nullptr) return;
  fly->AddTextCanvas(fly->freeUpgradeTemplate, *holder, text, engine::Color::white(), engine::Vector3::one(),
                     fly->FreeUpgradeTime());
}

// --- Installer ---------------------------------------------------------------------------------

void BattleScreensInstaller::Awake() {
  // Kept as a member as well as installed, so that OnDestroy can tell by address whether these are
  // still the screens in use.
  screens_ = std::make_shared<UIBattleScreens>();
  BattleScreens::Install(screens_);
}

void BattleScreensInstaller::Start() {
  UIMain* root = UIMain::main();
  if (root == nullptr) return;
  // During a battle the scale is left alone, since a popup may be holding the battle paused.
  // Outside one, a scale of 0 left by such a popup goes back to 1 at the next screen change.
  uiChange_ = root->OnUIChange.Subscribe([] {
    const GameManager* gm = GameManager::Instance();
    if (gm == nullptr || !gm->bc) engine::Time::SetTimeScale(1);
  });
}

void BattleScreensInstaller::OnDestroy() {
  // Only our own: a later installer may have replaced it.
  if (&BattleScreens::Current() == screens_.get()) BattleScreens::Install(nullptr);
}

}  // namespace varnok
