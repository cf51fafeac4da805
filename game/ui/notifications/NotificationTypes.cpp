/*
 * Tells the engine's type system the names, parents and loadable fields of the badge types, so
 * that templates can configure them. The three abstract kinds come first in their blocks, followed
 * by the concrete ones that name them as base; the icon, the group and the controller that hold
 * them come last. A new condition, trigger or view needs its own entry here, with a Field for each
 * member a template should set.
 */
#include "game/ui/notifications/NotificationTypes.h"

#include "engine/assets/TypeDescription.h"
#include "engine/templates/NodeRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Text.h"
#include "game/ui/notifications/NotificationController.h"
#include "game/ui/notifications/NotificationIcon.h"
#include "game/ui/notifications/NotificationParts.h"

namespace varnok {

using engine::Describe;

void RegisterNotificationTypes() {
  // The abstract base has no fields; it is described so that the entries below can name it as
  // their base. The conditions carry no settings of their own, so a template chooses one by its
  // type name alone.
  Describe<Notification_Condition>("Notification_Condition");
  Describe<Notification_Condition_Any>("Notification_Condition_Any").Base<Notification_Condition>();
  Describe<Notification_Condition_UpgradeAvail>("Notification_Condition_UpgradeAvail").Base<Notification_Condition>();
  Describe<Notification_Condition_Items_EquipAvail>("Notification_Condition_Items_EquipAvail").Base<Notification_Condition>();
  Describe<Notification_Condition_Items_UpgradeAvail>("Notification_Condition_Items_UpgradeAvail")
      .Base<Notification_Condition>();
  Describe<Notification_Condition_Items_MergeAvail>("Notification_Condition_Items_MergeAvail").Base<Notification_Condition>();
  Describe<Notification_Condition_AnyHeroAvail>("Notification_Condition_AnyHeroAvail").Base<Notification_Condition>();

  // Only the timer trigger has a setting; what the other two listen to is fixed in their Setup.
  Describe<Notification_Trigger>("Notification_Trigger");
  Describe<Notification_Trigger_MetaChange>("Notification_Trigger_MetaChange").Base<Notification_Trigger>();
  Describe<Notification_Trigger_UpgradeChange>("Notification_Trigger_UpgradeChange").Base<Notification_Trigger>();
  // A period of 0 or less loads; the timer runs it at its shortest period.
  Describe<Notification_Trigger_Timer>("Notification_Trigger_Timer")
      .Base<Notification_Trigger>()
      .Field("timer", &Notification_Trigger_Timer::timer);

  Describe<Notification_IconView>("Notification_IconView");
  // The member starts as "!", so the view has a mark to show even when nothing else is set.
  Describe<Notification_IconView_Simple>("Notification_IconView_Simple")
      .Base<Notification_IconView>()
      .Field("text", &Notification_IconView_Simple::text);
  // `tex` starts empty, and the view assigns it as it is: without a sprite the image is switched
  // on with none.
  Describe<Notification_IconView_Icon>("Notification_IconView_Icon")
      .Base<Notification_IconView>()
      .Field("tex", &Notification_IconView_Icon::tex);
  Describe<Notification_IconView_Count>("Notification_IconView_Count").Base<Notification_IconView>();
  Describe<Notification_IconView_UpgradesCount>("Notification_IconView_UpgradesCount").Base<Notification_IconView>();

  // `text` and `icon` may each be left unset, because the views test both references before they
  // touch them.
  Describe<NotificationIcon>("NotificationIcon")
      .Base<engine::Component>()
      .Field("text", &NotificationIcon::text)
      .Field("icon", &NotificationIcon::icon)
      .Field("iconView", &NotificationIcon::iconView);
  // Every group needs a condition: one without would never show and hide its icons right.
  Describe<NotificationIconGroup>("NotificationIconGroup")
      .Field("icons", &NotificationIconGroup::icons)
      .Field("condition", &NotificationIconGroup::condition).Required()
      .Field("iconView", &NotificationIconGroup::iconView)
      .Check([](const NotificationIconGroup& group, engine::CheckContext& ctx) {
        // Looks at the loaded value itself, so a group whose condition is null is reported under
        // the path "/condition".
        if (group.condition == nullptr) ctx.Error("/condition", "a notification condition", "none");
      });
  // Only the controller's settings are described: the groups, what it follows and its trigger.
  // Unlike a group's condition, none of them is marked as required here.
  Describe<NotificationController>("NotificationController")
      .Base<engine::Component>()
      .Field("iconGroups", &NotificationController::iconGroups)
      .Field("followObj", &NotificationController::followObj)
      .Field("trigger", &NotificationController::trigger);
}

}  // namespace varnok
