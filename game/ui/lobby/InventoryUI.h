#pragma once
// The lobby's upgrades-and-inventory page. The lobby upgrades are a screen of their own
// (a popup of the registry) that this page opens with its button and refreshes with the
// lobby; the inventory joins the page with the item screens.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
}  // namespace engine

namespace varnok {

class UpgradesUI;

class InventoryUI : public engine::Component {
 public:
  // Found in the screen registry when not set in the template.
  engine::Ref<UpgradesUI> upgradesUI;
  engine::Ref<engine::Button> upgradesButton;

  UpgradesUI* GetUpgradesUI();
  void UpdateContent();
  void OnScrollEnded(int /*n*/) {}

 protected:
  void Awake() override;
};

}  // namespace varnok
