/*
 * Guides the player through opening and then closing an item's details. The first step looks up an
 * icon, lifts its button through TutorialHighlight and polls until the details are visible. The
 * second only polls for them being closed.
 */
#include "game/ui/tutorial/TutorialItemSteps.h"

#include "game/core/Facade.h"
#include "game/items/ui/ItemIcon.h"
#include "game/items/ui/ItemInfoUI.h"
#include "game/items/ui/ItemsInventoryUI.h"
#include "game/items/ui/ItemsUI.h"
#include "game/ui/lobby/LobbyUI.h"
#include "game/ui/tutorial/TutorialButton.h"

namespace varnok {

namespace {

bool ItemDetailsVisible() {
  const ItemInfoUI* details = Facade::UIItemInfo();
  return details != nullptr && details->IsVisible();
}

// Null as soon as one link of the chain from lobby to icon is absent; Setup turns that into a
// missing target.
ItemIcon* FirstUnequippedIcon() {
  const LobbyUI* lobby = Facade::UILobby();
  const engine::GameObject* page = lobby != nullptr ? lobby->items.get() : nullptr;
  const ItemsUI* items = page != nullptr ? page->GetComponentInChildren<ItemsUI>(true) : nullptr;
  const ItemsInventoryUI* inventory = items != nullptr ? items->Inventory() : nullptr;
  return inventory != nullptr ? inventory->TryGetCanEquipIcon() : nullptr;
}

}  // namespace

void TutorialStep_ItemClick::Setup() {
  TutorialStep::Setup();
  _icon = FirstUnequippedIcon();
  const ItemIcon* icon = _icon.get();
  if (icon == nullptr) {
    TargetMissing("no item in the inventory to tap");
    return;
  }
  const engine::GameObject* node = icon->TutorialButton();
  TutorialButton* button = node != nullptr ? node->GetComponent<TutorialButton>() : nullptr;
  // Without its lift the backdrop would cover the item itself.
  if (button == nullptr) {
    TargetMissing("the item's cell has no tutorial button");
    return;
  }
  // No press callback is needed, since IsComplete watches the details view instead.
  highlight_.Begin(*button, nullptr, true, _isDarkBackground);
}

void TutorialStep_ItemClick::OnUpdate() {
  if (IsTargetMissing() || highlight_.Update()) return;
  TargetMissing("the item's cell is gone");
}

bool TutorialStep_ItemClick::IsComplete() { return IsTargetMissing() || ItemDetailsVisible(); }

void TutorialStep_ItemClick::Complete() {
  // Drops the backdrop before the base runs the completion actions.
  highlight_.End();
  TutorialStep::Complete();
}

// Also true before the details ever opened, so this step has to come up while they are open, or it
// completes at once.
bool TutorialStep_ItemEquipClick::IsComplete() { return !ItemDetailsVisible(); }

}  // namespace varnok
