#pragma once
// The two sides of the red-dot badges. A client says whether it wants a badge; its
// observers (the badge controllers above it) are told whenever that changes, and only
// then. Both sides are scene components, so an observer is held by a handle and one that is
// gone is skipped. NotificationClient is the common client: the flag and the observer list.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace varnok {

class INotificationObsever {
 public:
  virtual ~INotificationObsever() = default;
  virtual void OnNotificationChange() = 0;
};

// A party of the badges (an observer or a client) as the other side keeps it: null once
// its component is destroyed.
template <class I>
class NotificationRef {
 public:
  NotificationRef() = default;
  // `party` must be a scene component; anything else reads as gone.
  explicit NotificationRef(I* party) : owner_(dynamic_cast<engine::Component*>(party)), party_(party) {}

  I* get() const { return owner_ ? party_ : nullptr; }
  bool operator==(const NotificationRef& other) const { return party_ == other.party_ && owner_ == other.owner_; }

 private:
  engine::Ref<engine::Component> owner_;
  I* party_ = nullptr;
};

using NotificationObserverRef = NotificationRef<INotificationObsever>;

class INotificationClient {
 public:
  virtual ~INotificationClient() = default;
  virtual bool NotificationVisible() const = 0;
  // A changed value tells every observer, in list order; an unchanged one nobody.
  virtual void SetNotificationVisible(bool value) = 0;
  virtual std::vector<NotificationObserverRef>& NotificationObservers() = 0;
};

using NotificationClientRef = NotificationRef<INotificationClient>;

class NotificationClient : public INotificationClient {
 public:
  bool NotificationVisible() const override { return _notificationVisible; }
  void SetNotificationVisible(bool value) override {
    if (value == _notificationVisible) return;
    _notificationVisible = value;
    // Over a copy: an observer may link or unlink others while it is told.
    const std::vector<NotificationObserverRef> observers = _observers;
    for (const NotificationObserverRef& ref : observers)
      if (INotificationObsever* observer = ref.get()) observer->OnNotificationChange();
  }
  std::vector<NotificationObserverRef>& NotificationObservers() override { return _observers; }

 private:
  bool _notificationVisible = false;
  std::vector<NotificationObserverRef> _observers;
};

}  // namespace varnok
