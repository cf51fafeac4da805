#pragma once
// What a notification controller is made of: the conditions that decide whether a group's
// badge shows, the triggers that make it check again, and the views that dress an icon.
// Each kind is configured on the controller or the icon.
#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace varnok {

class NotificationController;
class NotificationIcon;

class Notification_Condition {
 public:
  virtual ~Notification_Condition() = default;
  virtual bool IsAvail(const NotificationController& nc) const = 0;
};

// Some watched client wants a badge.
class Notification_Condition_Any : public Notification_Condition {
 public:
  bool IsAvail(const NotificationController& nc) const override;
};

// Some unlocked lobby upgrade row's next price is affordable (a row at its cap too).
class Notification_Condition_UpgradeAvail : public Notification_Condition {
 public:
  bool IsAvail(const NotificationController& nc) const override;
};

// Some unequipped item has a free slot of its kind on the lobby's items page.
class Notification_Condition_Items_EquipAvail : public Notification_Condition {
 public:
  bool IsAvail(const NotificationController& nc) const override;
};

// Some equipped item can be upgraded now.
class Notification_Condition_Items_UpgradeAvail : public Notification_Condition {
 public:
  bool IsAvail(const NotificationController& nc) const override;
};

// More than two saved items of one kind and rarity, whatever the merge screen asks for and
// also at the top rarity.
class Notification_Condition_Items_MergeAvail : public Notification_Condition {
 public:
  bool IsAvail(const NotificationController& nc) const override;
};

// Some hero can be opened now with the tokens the player holds.
class Notification_Condition_AnyHeroAvail : public Notification_Condition {
 public:
  bool IsAvail(const NotificationController& nc) const override;
};

class Notification_Trigger {
 public:
  virtual ~Notification_Trigger() = default;
  // Subscribes `nc` for as long as `nc` lives.
  virtual void Setup(NotificationController& nc) const = 0;
};

// The wallet's Meta changed.
class Notification_Trigger_MetaChange : public Notification_Trigger {
 public:
  void Setup(NotificationController& nc) const override;
};

// A lobby upgrade was bought or unlocked, or the Meta changed.
class Notification_Trigger_UpgradeChange : public Notification_Trigger {
 public:
  void Setup(NotificationController& nc) const override;
};

// Every `timer` seconds; a period of 0 or less runs at the shortest one.
class Notification_Trigger_Timer : public Notification_Trigger {
 public:
  float timer = 1;
  void Setup(NotificationController& nc) const override;
};

class Notification_IconView {
 public:
  virtual ~Notification_IconView() = default;
  virtual void Setup(const NotificationController& nc, NotificationIcon& icon) const = 0;
};

// The text on with `text`, the image off.
class Notification_IconView_Simple : public Notification_IconView {
 public:
  std::string text = "!";
  void Setup(const NotificationController& nc, NotificationIcon& icon) const override;
};

// The text off, the image on with `tex`.
class Notification_IconView_Icon : public Notification_IconView {
 public:
  std::shared_ptr<engine::Sprite> tex;
  void Setup(const NotificationController& nc, NotificationIcon& icon) const override;
};

// The text on with how many watched clients want a badge, the image off.
class Notification_IconView_Count : public Notification_IconView {
 public:
  void Setup(const NotificationController& nc, NotificationIcon& icon) const override;
};

// The text with how many lobby upgrade rows are unlocked and affordable; what is switched
// on stays as it is.
class Notification_IconView_UpgradesCount : public Notification_IconView {
 public:
  void Setup(const NotificationController& nc, NotificationIcon& icon) const override;
};

}  // namespace varnok
