#pragma once
// The pause popup: the perk lines taken in this battle, a continue button and, outside
// the tutorial, a quit button that asks first. Quitting forfeits: the battle's loot is
// dropped, the battle counts neither as won nor as lost, and the lobby opens.
#include <string>

#include "engine/core/Object.h"
#include "engine/templates/Template.h"
#include "game/ui/shell/UIComponent.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace varnok {

class PauseUI : public UIComponent {
 public:
  engine::TemplateRef iconGroupTemplate;
  engine::Ref<engine::Transform> iconGroupHolderBattle;
  engine::Ref<engine::Transform> iconGroupHolderEconomic;
  engine::Ref<engine::Button> _quitButton;
  engine::Ref<engine::Button> _continueButton;
  std::string quitConfirmTitle = "???";
  std::string quitConfirmText = "???";
  std::string quitConfirmButton1Text = "???";
  std::string quitConfirmButton2Text = "???";

  void Show() override;
  void OnButtonContinue() { Hide(); }
  void OnButtonQuit();

  bool IsPopup() const override { return true; }
  void Prepare() override;

 private:
  void BuildGroupSlots();
  void Forfeit();
};

}  // namespace varnok
