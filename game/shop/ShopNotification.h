#pragma once
// The red-dot state of a shop panel: whether the panel wants a badge, and the change
// event the badges follow. Setting an unchanged value tells nobody.
#include "engine/core/Event.h"

namespace varnok {

class ShopNotification {
 public:
  bool NotificationVisible() const { return visible_; }
  void SetNotificationVisible(bool value) {
    if (value == visible_) return;
    visible_ = value;
    OnNotificationChange.Invoke();
  }

  engine::Event<> OnNotificationChange;

 private:
  bool visible_ = false;
};

}  // namespace varnok
