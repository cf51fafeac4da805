/*
 * Runs tutorial steps that wait for the player to press a certain button. Setup finds the target
 * and either reports it missing or starts listening; the click callback only raises a flag on the
 * step, and Complete ends the highlight or the subscription. The tab step also locks the lobby's
 * battle start page while it waits.
 */
#include "game/ui/tutorial/TutorialButtonSteps.h"

#include "engine/ui/Button.h"
#include "game/core/Facade.h"
#include "game/items/ui/HeroIcon.h"
#include "game/ui/lobby/LobbyUI.h"
#include "game/ui/lobby/StartBattleUI.h"
#include "game/ui/tutorial/TutorialButton.h"

namespace varnok {

namespace {

void LockStartBattle(bool lock) {
  const LobbyUI* lobby = Facade::UILobby();
  if (StartBattleUI* page = lobby != nullptr ? lobby->StartBattle() : nullptr) page->LockByTutorial(lock);
}

}  // namespace

// --- Button click --------------------------------------------------------------------------------

std::string TutorialStep_ButtonClick::MissingText() const {
  return _button.empty() ? "no button is set" : "no tutorial button at " + _button.path();
}

void TutorialStep_ButtonClick::Setup() {
  TutorialStep::Setup();
  // Reset so that a step set up again does not count an earlier click.
  _wasClick = false;
  TutorialButton* button = FindButton();
  if (button == nullptr) {
    TargetMissing(MissingText());
    return;
  }
  // A button the player cannot press when its turn comes (the equip button of item details
  // that are closed, a hero's open button without the parts) is not waited for; one that
  // goes away for a moment while the step runs is.
  if (!TutorialHighlight::IsPressable(*button)) {
    TargetMissing(button->gameObject()->Path() + " cannot be pressed");
    return;
  }
  // The callback holds a reference instead of this, so a click arriving after the step is
  // destroyed finds null and does nothing.
  const engine::Ref<TutorialStep_ButtonClick> self(this);
  highlight_.Begin(
      *button,
      [self] {
        if (TutorialStep_ButtonClick* step = self.get()) step->_wasClick = true;
      },
      _isBlockBackground, _isDarkBackground);
}

void TutorialStep_ButtonClick::OnUpdate() {
  // Once the target has been reported missing, the highlight is no longer updated and the report
  // is not repeated.
  if (IsTargetMissing() || highlight_.Update()) return;
  TargetMissing("its button is gone");
}

void TutorialStep_ButtonClick::Complete() {
  TutorialStep::Complete();
  highlight_.End();
}

TutorialButton* TutorialStep_ButtonClickHero::FindButton() {
  const LobbyUI* lobby = Facade::UILobby();
  const engine::GameObject* page = lobby != nullptr ? lobby->heroesUI.get() : nullptr;
  if (page == nullptr) return nullptr;
  // The first icon whose hero is still closed decides the result. If that icon has no tutorial
  // button the search ends with null instead of trying the next one.
  for (const HeroIcon* icon : page->GetComponentsInChildren<HeroIcon>(true)) {
    if (icon->Hero == nullptr || icon->Hero->IsOpen()) continue;
    const engine::GameObject* node = icon->TutorialButton.get();
    return node != nullptr ? node->GetComponent<TutorialButton>() : nullptr;
  }
  return nullptr;
}

// --- Lobby tab -----------------------------------------------------------------------------------

void TutorialStep_TabItem::Setup() {
  TutorialStep::Setup();
  wasClick = false;
  engine::Button* target = button.get();
  if (target == nullptr) {
    TargetMissing(button.empty() ? "no tab button is set" : "no tab button at " + button.path());
    return;
  }
  const engine::Ref<TutorialStep_TabItem> self(this);
  click_ = target->onClick.AddListener([self] {
    if (TutorialStep_TabItem* step = self.get()) step->wasClick = true;
  });
  LockStartBattle(true);
  // Remembers that this step took the lock. Setup returns early when the button is missing, and
  // Complete then leaves the battle start page untouched.
  locked_ = true;
}

void TutorialStep_TabItem::Complete() {
  TutorialStep::Complete();
  click_.Unsubscribe();
  if (locked_) LockStartBattle(false);
  locked_ = false;
  wasClick = false;
}

}  // namespace varnok
