#pragma once
// A red-dot badge on a lobby button or tab. It evaluates its icon groups in order and shows
// the icons of the first group whose condition holds, hiding every other group's icons.
// Controllers and the objects they watch form a tree: a controller watches the clients
// under its `followObj` (the controllers there, else every client component there), and a
// controller enabled later under another's `followObj` joins it on its own. A controller
// is a client too, so a change runs up the tree at once. It checks a frame after it
// starts, whenever a watched client changes, and on its trigger (a currency, an upgrade,
// a timer). A trigger's subscriptions end with the controller. Nothing of it is saved.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/NotificationClient.h"

namespace varnok {

class NotificationIcon;
class Notification_Condition;
class Notification_IconView;
class Notification_Trigger;

struct NotificationIconGroup {
  std::vector<engine::Ref<NotificationIcon>> icons;
  std::shared_ptr<Notification_Condition> condition;  // required
  std::shared_ptr<Notification_IconView> iconView;     // none: each icon's own
};

class NotificationController : public engine::Component, public NotificationClient, public INotificationObsever {
 public:
  static constexpr float kMinTimer = 0.05f;  // the shortest timer period, in seconds

  std::vector<NotificationIconGroup> iconGroups;
  engine::Ref<engine::GameObject> followObj;
  std::shared_ptr<Notification_Trigger> trigger;

  // Every enabled controller.
  static const std::vector<engine::Ref<NotificationController>>& All();
  // The watched clients.
  const std::vector<NotificationClientRef>& Follow() const { return followList; }

  void CheckIcons();
  void OnNotificationChange() override { CheckIcons(); }
  // Runs CheckIcons every `timer` seconds of game time, the first time after `timer`.
  void TimerSetup(float timer);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { Unlink(); }
  void Start() override;

 private:
  engine::Routine StartCrt();
  engine::Routine TimerCrt(float period);
  void Link();
  void Unlink();

  std::vector<NotificationClientRef> followList;
  engine::RoutineHandle timer_;
  float timerPeriod_ = 0;  // set once a timer runs; it runs again whenever the badge is shown again
};

}  // namespace varnok
