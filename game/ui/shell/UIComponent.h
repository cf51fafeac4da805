#pragma once
// The base of every screen, full-screen or popup. A screen is shown and hidden only
// through the screen root (UIMain), which plays the popup animation and tells everyone that
// the set of open screens changed; subclasses override Show/Hide to do their own work
// around the root's, and wire their buttons in Prepare.
#include "engine/core/Component.h"

namespace varnok {

class UIComponent : public engine::Component {
 public:
  // Ask the root to show / hide this screen (logged and ignored without a root).
  virtual void Show();
  virtual void Hide();
  // Called once when the root registers the screen, after switching it off.
  virtual void Prepare() {}
  virtual bool IsPopup() const { return false; }
  virtual bool IsAllowJoystick() const { return true; }

  // On in the hierarchy: the screen and all its parents switched on.
  bool IsVisible() const;
};

}  // namespace varnok
