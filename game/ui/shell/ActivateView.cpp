/*
 * Switches a panel's object on or off and keeps `_isShow` in step, running the matching hook last.
 */
#include "game/ui/shell/ActivateView.h"

#include "engine/core/GameObject.h"
#include "game/core/HelperScene.h"

namespace varnok {

void ActivateView::Init() {
  if (!_isShow) Hide();
  OnInit();
}

void ActivateView::Show() {
  if (_isShow) return;
  // Set before the hook, so a Show called from within OnShow returns at once.
  _isShow = true;
  Helper::SafeSetActive(gameObject(), true);
  OnShow();
}

void ActivateView::Hide() {
  _isShow = false;
  Helper::SafeSetActive(gameObject(), false);
  OnHide();
}

void ActivateView::ShowAndHideAfterTime() {
  Show();
  Invoke([this] { Hide(); }, _hideTime);
}

}  // namespace varnok
