/*
 * Carries out the extra effects of tutorial steps: switching objects, unlocking battle tabs and
 * selecting tabs. A missing object is logged as a warning, while the tab actions return silently
 * when their screen is absent.
 */
#include "game/ui/tutorial/TutorialAction.h"

#include "engine/log/Log.h"
#include "game/core/Facade.h"
#include "game/ui/battle/Ingame.h"
#include "game/ui/battle/IngameTabs.h"
#include "game/ui/lobby/LobbyUI.h"
#include "game/ui/shell/UIMain.h"

namespace varnok {

void TutorialAction_SetActive::Invoke() const {
  engine::GameObject* object = target.get();
  if (object == nullptr) {
    engine::LogWarning("Tutorial: nothing at {} to switch {}", target.path(), active ? "on" : "off");
    return;
  }
  if (object->activeSelf() != active) object->SetActive(active);
}

void TutorialAction_UnlockIngameTab::Invoke() const {
  UIMain* root = UIMain::main();
  if (root == nullptr) return;
  for (Ingame* screen : root->GetAll<Ingame>()) {
    // The sign is tested before the cast, since -1 would become a huge index. A screen with too
    // few tabs is skipped rather than ending the loop, because another may have the tab.
    if (_index < 0 || static_cast<size_t>(_index) >= screen->tabButtons.size()) continue;
    if (Ingame_TabButton* tab = screen->tabButtons[static_cast<size_t>(_index)].get()) tab->UpdateLock(false);
  }
}

void TutorialAction_SelectIngameTab::Invoke() const {
  UIMain* root = UIMain::main();
  if (Ingame* screen = root != nullptr ? root->Get<Ingame>() : nullptr) screen->SetSelectTab(_index);
}

void TutorialAction_SelectLobbyTab::Invoke() const {
  if (LobbyUI* lobby = Facade::UILobby()) lobby->OnTabPress(_index);
}

}  // namespace varnok
