#pragma once
// A simple panel switched on and off by its owner, outside the screen registry: offer
// buttons, tab badges, the tutorial backdrop, item panels. Showing a shown panel does
// nothing; hiding always runs the hide hook, also for a panel already hidden.
#include "engine/core/Component.h"

namespace varnok {

class ActivateView : public engine::Component {
 public:
  float _hideTime = 1;  // seconds of game time before ShowAndHideAfterTime hides again
  bool _isShow = false;

  bool IsShow() const { return _isShow; }
  // Hides unless shown, then the init hook; also run at creation.
  void Init();
  void Show();
  void Hide();
  // Shows, then hides after `_hideTime` seconds of game time (it follows the time scale).
  void ShowAndHideAfterTime();

 protected:
  void Awake() override { Init(); }
  virtual void OnInit() {}
  virtual void OnShow() {}
  virtual void OnHide() {}
};

}  // namespace varnok
