/*
 * Opens the upgrades screen from a button and refreshes it, finding the screen on demand through
 * GetUpgradesUI.
 */
#include "game/ui/lobby/InventoryUI.h"

#include "engine/ui/Button.h"
#include "game/items/UpgradesUI.h"
#include "game/ui/shell/UIMain.h"

namespace varnok {

void InventoryUI::Awake() {
  if (engine::Button* button = upgradesButton.get())
    Track(button->onClick.AddListener([this] {
      // Looked up at the tap, not in Awake, so a screen that becomes available later still opens.
      if (UpgradesUI* upgrades = GetUpgradesUI()) upgrades->Show();
    }));
}

// A found screen is remembered; while none is found, each call searches again.
UpgradesUI* InventoryUI::GetUpgradesUI() {
  if (!upgradesUI)
    if (UIMain* root = UIMain::main()) upgradesUI = root->Get<UpgradesUI>();
  return upgradesUI.get();
}

void InventoryUI::UpdateContent() {
  if (UpgradesUI* upgrades = GetUpgradesUI()) upgrades->UpdateContent();
  // Without the upgrades screen the page has nothing to open.
  if (engine::Button* button = upgradesButton.get()) button->gameObject()->SetActive(GetUpgradesUI() != nullptr);
}

}  // namespace varnok
