#pragma once
// One badge picture of a notification controller: a text and an image, dressed by an icon
// view (its own, a simple "!" unless set, or its group's).
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace varnok {

class NotificationController;
class Notification_IconView;

class NotificationIcon : public engine::Component {
 public:
  NotificationIcon();

  engine::Ref<engine::Text> text;
  engine::Ref<engine::Image> icon;
  std::shared_ptr<Notification_IconView> iconView;

  // Dresses the icon with `view`, else with its own view.
  void UpdateContent(NotificationController& nc, const Notification_IconView* view);
};

}  // namespace varnok
