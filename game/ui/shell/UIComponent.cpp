/*
 * Passes a screen's show and hide requests to the live root, which does the switching.
 */
#include "game/ui/shell/UIComponent.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/ui/shell/UIMain.h"

namespace varnok {

void UIComponent::Show() {
  if (UIMain* root = UIMain::main()) root->Show(*this);
  else engine::LogError("No screen root to show {}", DebugPath());
}

void UIComponent::Hide() {
  if (UIMain* root = UIMain::main()) root->Hide(*this);
  else engine::LogError("No screen root to hide {}", DebugPath());
}

// Asks the hierarchy, so a popup still playing its closing animation counts as visible.
bool UIComponent::IsVisible() const { return gameObject() != nullptr && gameObject()->activeInHierarchy(); }

}  // namespace varnok
