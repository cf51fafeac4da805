/*
 * Answers yes-or-no questions about the save, the battle and the screens. Each IsDone looks up its
 * source again and stores nothing, so an answer can change from one call to the next. Lookups that
 * may return null are tested before they are used.
 */
#include "game/ui/tutorial/TutorStepConditions.h"

#include <string>

#include "game/battle/flow/CharacterInfos.h"
#include "game/battle/flow/GameManager.h"
#include "game/core/Facade.h"
#include "game/core/GameConstants.h"
#include "game/core/GameState.h"
#include "game/core/PlayerHolder.h"
#include "game/items/UIIngameStatUpgrades.h"
#include "game/items/UpgradeData.h"
#include "game/items/UpgradeManager.h"
#include "game/ui/battle/Ingame.h"
#include "game/ui/lobby/LobbyUI.h"
#include "game/ui/lobby/TabHolder.h"
#include "game/ui/shell/UIMain.h"
#include "game/ui/tutorial/TutorialController.h"
#include "game/ui/tutorial/TutorialStep.h"

namespace varnok {

namespace {

// Null both without a screen root and when the root has no battle screen.
Ingame* BattleScreen() {
  UIMain* root = UIMain::main();
  return root != nullptr ? root->Get<Ingame>() : nullptr;
}

}  // namespace

bool TutorStepCondition_Follow::IsDone() const {
  // A reference that no longer resolves counts as not done, so one broken entry keeps the whole
  // condition false. Completion is asked of the controller by step name, not of the step object.
  for (const engine::Ref<TutorialStep>& step : followSteps) {
    const TutorialStep* s = step.get();
    if (s == nullptr || !TutorialController::IsStepDone(s->StepName())) return false;
  }
  return true;
}

bool TutorStepCondition_CanAnyUpgrade::IsDone() const { return UpgradeManager::Instance().CanAnyUpgrade(true); }

bool TutorStepCondition_LevelComplete::IsDone() const {
  const GameManager* gm = GameManager::Instance();
  return gm != nullptr && gm->IsLevelComplete(_level);
}

bool TutorStepCondition_IsLevelPlaying::IsDone() const {
  const GameManager* gm = GameManager::Instance();
  return gm != nullptr && gm->IsLevelPlaying(_level);
}

bool TutorStepCondition_ReadyStartBattle::IsDone() const {
  const GameManager* gm = GameManager::Instance();
  return gm != nullptr && gm->IsReadyStartBattle;
}

bool TutorStepCondition_BuyUpgradeCount::IsDone() const {
  // A threshold, not an exact match: with _count at 3, both 3 and 4 purchases satisfy it.
  return Facade::State().PlayerState.BuyStaticUpgradeCount >= _count;
}

bool TutorStepCondition_CanBuyUpgrade::IsDone() const {
  // Only the battle variant needs a session and an initialised panel; the static one goes straight
  // to the upgrade row.
  if (!_isStatic) {
    const GameManager* gm = GameManager::Instance();
    Ingame* screen = BattleScreen();
    UIIngameStatUpgrades* panel = screen != nullptr ? screen->UIStatUpgrades() : nullptr;
    if (gm == nullptr || !gm->Session || panel == nullptr || !panel->IsInit()) return false;
  }
  // Held in a local so that the config, and the row pointer taken from it, stay valid until the
  // return.
  const std::shared_ptr<const UpgradesConfig> config = UpgradesConfig::Current();
  const UpgradeData* row = config != nullptr ? config->Upgrades[_statType] : nullptr;
  return row != nullptr && row->CanBuyUpgrade(_isStatic);
}

bool TutorStepCondition_IsLobby::IsDone() const {
  const LobbyUI* lobby = Facade::UILobby();
  return lobby != nullptr && lobby->IsVisible();
}

bool TutorStepCondition_HaveAnyItem::IsDone() const { return !Facade::State().PlayerState.ItemStates.empty(); }

bool TutorStepCondition_HasAnySimpleKey::IsDone() const {
  return PlayerHolder::Instance().CurrencyHolder().GetValue(std::string(GameConstants::CurrencyKey1)) > 0;
}

bool TutorStepCondition_IsAnyPopup::IsDone() const {
  const UIMain* root = UIMain::main();
  // A missing root counts as having no popup, so the condition then holds when _isAnyPopup is
  // false and fails when it is true.
  return (root != nullptr && root->IsAnyPopups()) == _isAnyPopup;
}

bool TutorStepCondition_IngameUITab::IsDone() const {
  const Ingame* screen = BattleScreen();
  return screen != nullptr && screen->SelectTab() == _index;
}

bool TutorStepCondition_LobbyUITab::IsDone() const {
  const LobbyUI* lobby = Facade::UILobby();
  const Lobby::TabHolder* tabs = lobby != nullptr ? lobby->TabHolder() : nullptr;
  int index = 0;
  // The result of TryGetSelectIndex is tested before the index. Otherwise, with nothing selected,
  // the initial 0 would match a condition waiting for tab 0.
  return tabs != nullptr && tabs->TryGetSelectIndex(index) && index == _index;
}

bool TutorStepCondition_IsLobbyTabUnlocked::IsDone() const {
  const LobbyUI* lobby = Facade::UILobby();
  return lobby != nullptr && lobby->IsTabUnlocked(_index);
}

bool TutorStepCondition_IsAnyHeroUnlocked::IsDone() const {
  const std::shared_ptr<const GameSettings> settings = Facade::Settings();
  if (!settings || !settings->CharacterInfos) return false;
  const GameState& state = Facade::State();
  for (const auto& hero : settings->CharacterInfos->infos)
    if (hero && !hero->isOpenAtStart && hero->IsOpen(state)) return true;
  return false;
}

}  // namespace varnok
