#include "game/ui/notifications/NotificationController.h"

#include <algorithm>
#include <functional>

#include "engine/core/Transform.h"
#include "game/ui/notifications/NotificationIcon.h"
#include "game/ui/notifications/NotificationParts.h"

namespace varnok {

namespace {

std::vector<engine::Ref<NotificationController>>& AllControllers() {
  static std::vector<engine::Ref<NotificationController>> all;
  return all;
}

template <class R>
void Remove(std::vector<R>& list, const R& value) {
  list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

template <class R>
void AddOnce(std::vector<R>& list, const R& value) {
  if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

// `object` is `ancestor` or lies below it.
bool IsAtOrBelow(const engine::GameObject* object, const engine::GameObject* ancestor) {
  if (ancestor == nullptr) return false;
  for (const engine::Transform* t = object ? object->transform() : nullptr; t != nullptr; t = t->parent())
    if (t->gameObject() == ancestor) return true;
  return false;
}

// The T components on `root` and below it that are switched on themselves, as every node
// between them and `root` is. Read by the nodes' own switches rather than by whether they
// are active in the scene yet: a controller enabled together with the subtree it follows
// runs before the subtree's nodes below it have been switched on.
template <class T>
std::vector<T*> SwitchedOnBelow(const engine::GameObject& root) {
  std::vector<T*> found;
  const std::function<void(const engine::GameObject&)> visit = [&](const engine::GameObject& node) {
    for (T* t : node.GetComponents<T>()) found.push_back(t);
    for (const engine::GameObject* child : node.children())
      if (child->activeSelf()) visit(*child);
  };
  visit(root);
  return found;
}

}  // namespace

const std::vector<engine::Ref<NotificationController>>& NotificationController::All() {
  std::vector<engine::Ref<NotificationController>>& all = AllControllers();
  // A controller destroyed without being disabled (the engine going) leaves no live entry.
  all.erase(std::remove(all.begin(), all.end(), nullptr), all.end());
  return all;
}

void NotificationController::OnEnable() {
  Link();
  // A routine ends with its host's deactivation; the timer outlives a hidden lobby.
  if (timerPeriod_ > 0) timer_ = StartRoutine(TimerCrt(timerPeriod_));
}

void NotificationController::OnDisable() { Unlink(); }

void NotificationController::Link() {
  AllControllers().emplace_back(this);
  if (engine::GameObject* follow = followObj.get()) {
    followList.clear();
    for (NotificationController* c : SwitchedOnBelow<NotificationController>(*follow))
      if (c != this) followList.emplace_back(c);
    if (followList.empty())
      for (INotificationClient* client : SwitchedOnBelow<INotificationClient>(*follow))
        if (client != this) followList.emplace_back(client);
  }
  const NotificationObserverRef self(this);
  for (const NotificationClientRef& ref : followList)
    if (INotificationClient* client = ref.get()) AddOnce(client->NotificationObservers(), self);
  // Controllers already watching the subtree this one sits in take it in.
  const NotificationClientRef asClient(this);
  for (const engine::Ref<NotificationController>& ref : All()) {
    NotificationController* other = ref.get();
    if (other == nullptr || other == this || !IsAtOrBelow(gameObject(), other->followObj.get())) continue;
    const NotificationObserverRef observer(other);
    if (std::find(NotificationObservers().begin(), NotificationObservers().end(), observer) != NotificationObservers().end())
      continue;
    NotificationObservers().push_back(observer);
    AddOnce(other->followList, asClient);
  }
}

void NotificationController::Unlink() {
  Remove(AllControllers(), engine::Ref<NotificationController>(this));
  const NotificationObserverRef self(this);
  for (const NotificationClientRef& ref : followList)
    if (INotificationClient* client = ref.get()) Remove(client->NotificationObservers(), self);
  const NotificationClientRef asClient(this);
  for (const engine::Ref<NotificationController>& ref : All()) {
    if (NotificationController* other = ref.get()) {
      Remove(other->followList, asClient);
      Remove(other->NotificationObservers(), self);
      // Those that watched this one no longer do: enabled again, it must be able to join
      // them again rather than find them still among its observers and skip them.
      Remove(NotificationObservers(), NotificationObserverRef(other));
    }
  }
}

void NotificationController::Start() { StartRoutine(StartCrt()); }

engine::Routine NotificationController::StartCrt() {
  if (trigger) trigger->Setup(*this);
  co_await engine::WaitForFrame{};
  CheckIcons();
}

void NotificationController::TimerSetup(float timer) {
  StopRoutine(timer_);
  timerPeriod_ = std::max(timer, kMinTimer);
  timer_ = StartRoutine(TimerCrt(timerPeriod_));
}

engine::Routine NotificationController::TimerCrt(float period) {
  for (;;) {
    co_await engine::WaitForSeconds(period);
    CheckIcons();
  }
}

void NotificationController::CheckIcons() {
  // Later writes win: an icon of the shown group that other groups share ends up shown.
  std::vector<std::pair<engine::Ref<engine::GameObject>, bool>> shown;
  const auto write = [&shown](const NotificationIconGroup& group, bool on) {
    for (const engine::Ref<NotificationIcon>& ref : group.icons) {
      const NotificationIcon* icon = ref.get();
      if (icon == nullptr) continue;
      const engine::Ref<engine::GameObject> object(icon->gameObject());
      const auto it = std::find_if(shown.begin(), shown.end(), [&](const auto& e) { return e.first == object; });
      if (it != shown.end()) it->second = on;
      else shown.emplace_back(object, on);
    }
  };
  const auto apply = [&shown] {
    for (const auto& [object, on] : shown)
      if (engine::GameObject* o = object.get()) o->SetActive(on);
  };
  for (size_t i = 0; i < iconGroups.size(); ++i) {
    const NotificationIconGroup& group = iconGroups[i];
    if (group.condition == nullptr || !group.condition->IsAvail(*this)) {
      write(group, false);
      continue;
    }
    for (size_t later = i + 1; later < iconGroups.size(); ++later) write(iconGroups[later], false);
    write(group, true);
    for (const engine::Ref<NotificationIcon>& ref : group.icons)
      if (NotificationIcon* icon = ref.get()) icon->UpdateContent(*this, group.iconView.get());
    SetNotificationVisible(true);
    apply();
    return;
  }
  apply();
  SetNotificationVisible(false);
}

}  // namespace varnok
