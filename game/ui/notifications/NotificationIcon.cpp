/*
 * Gives each icon a simple view of its own, which draws the content whenever the caller passes no
 * other view.
 */
#include "game/ui/notifications/NotificationIcon.h"

#include "game/ui/notifications/NotificationParts.h"

namespace varnok {

NotificationIcon::NotificationIcon() : iconView(std::make_shared<Notification_IconView_Simple>()) {}

void NotificationIcon::UpdateContent(NotificationController& nc, const Notification_IconView* view) {
  if (view == nullptr) view = iconView.get();
  if (view != nullptr) view->Setup(nc, *this);
}

}  // namespace varnok
