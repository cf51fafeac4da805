#pragma once
// The settings popup: a close button and the link to the privacy policy.
#include "engine/core/Object.h"
#include "game/ui/shell/UIComponent.h"

namespace engine {
class Button;
}  // namespace engine

namespace varnok {

class SettingsUI : public UIComponent {
 public:
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> privacyPolicyButton;

  void OnCloseButtonClicked() { Hide(); }
  // Opens the settings' privacy policy link in the system's web browser.
  void OnPrivacyPolicyButtonClicked();

  bool IsPopup() const override { return true; }
  void Prepare() override;
};

}  // namespace varnok
