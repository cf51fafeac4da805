#include "game/ui/battle/IngameTabs.h"

#include "engine/ui/Button.h"
#include "game/items/StatUpgrade.h"

namespace varnok {

void Ingame_TabButton::UpdateSelect(bool isSelected) {
  if (engine::GameObject* on = selectGO.get()) on->SetActive(isSelected);
  if (engine::GameObject* off = unselectGO.get()) off->SetActive(!isSelected);
}

void Ingame_TabButton::UpdateLock(bool isLock) {
  if (engine::GameObject* badge = lockGO.get()) badge->SetActive(isLock);
  if (engine::Button* b = button.get()) b->interactable = !isLock;
}

bool Ingame_TabPanel::HasActiveUpgrade() const {
  // The panel itself may be switched off; what counts is each button's own switch.
  for (const StatUpgrade* upgrade : gameObject()->GetComponentsInChildren<StatUpgrade>(true))
    if (upgrade->gameObject()->activeSelf()) return true;
  return false;
}

}  // namespace varnok
