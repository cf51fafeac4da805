/*
 * Wires the popup's two buttons to their handlers when it is prepared; one hides the popup, the
 * other hands an address from the current settings to LobbyServices.
 */
#include "game/ui/lobby/SettingsUI.h"

#include "engine/ui/Button.h"
#include "game/battle/flow/AssetsManager.h"
#include "game/core/GameSettings.h"
#include "game/ui/lobby/LobbyServices.h"

namespace varnok {

void SettingsUI::Prepare() {
  if (engine::Button* button = closeButton.get()) Track(button->onClick.AddListener([this] { OnCloseButtonClicked(); }));
  if (engine::Button* button = privacyPolicyButton.get())
    Track(button->onClick.AddListener([this] { OnPrivacyPolicyButtonClicked(); }));
}

void SettingsUI::OnPrivacyPolicyButtonClicked() {
  // With no settings at hand, OpenLink is still called, with an empty string.
  const std::shared_ptr<const GameSettings> settings = AssetsManager::Settings();
  LobbyServices::OpenLink(settings ? settings->PrivacyPolicyUrl : std::string());
}

}  // namespace varnok
