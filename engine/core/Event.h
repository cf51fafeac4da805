#pragma once
// A multicast callback with subscription tokens. Dispatch runs over the handlers present
// when it starts; a handler removed during a dispatch is skipped, one added is not called
// until the next dispatch. Unsubscribing is safe at any time, twice, or after the event is
// gone. Subscribing the same callable twice attaches it twice.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
struct EventCoreBase {
  virtual ~EventCoreBase() = default;
  virtual void Remove(uint64_t id) = 0;
};
// Logs an exception that escaped an event handler; dispatch goes on with the next one.
void ReportHandlerException(std::exception_ptr error);
}  // namespace detail

class Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<detail::EventCoreBase> core, uint64_t id) : core_(std::move(core)), id_(id) {}
  void Unsubscribe() {
    if (auto c = core_.lock()) c->Remove(id_);
    core_.reset();
    id_ = 0;
  }
  bool active() const { return id_ != 0 && !core_.expired(); }

 private:
  std::weak_ptr<detail::EventCoreBase> core_;
  uint64_t id_ = 0;
};

// Unsubscribes when it goes out of scope (a component member unsubscribes on destroy).
class ScopedSubscription {
 public:
  ScopedSubscription() = default;
  ScopedSubscription(Subscription s) : sub_(std::move(s)) {}
  ScopedSubscription(ScopedSubscription&& o) noexcept : sub_(std::exchange(o.sub_, {})) {}
  ScopedSubscription& operator=(ScopedSubscription&& o) noexcept {
    if (this != &o) {
      sub_.Unsubscribe();
      sub_ = std::exchange(o.sub_, {});
    }
    return *this;
  }
  ScopedSubscription& operator=(Subscription s) {
    sub_.Unsubscribe();
    sub_ = std::move(s);
    return *this;
  }
  ~ScopedSubscription() { sub_.Unsubscribe(); }
  void Unsubscribe() { sub_.Unsubscribe(); }
  bool active() const { return sub_.active(); }

 private:
  Subscription sub_;
};

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() : core_(std::make_shared<Core>()) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  Subscription Subscribe(Handler handler) {
    const uint64_t id = ++core_->nextId;
    core_->handlers.push_back(std::make_unique<Entry>(Entry{id, std::move(handler), false}));
    return Subscription(core_, id);
  }

  void Invoke(Args... args) {
    // Keep the core alive if a handler destroys the event's owner mid-dispatch.
    std::shared_ptr<Core> core = core_;
    const size_t count = core->handlers.size();
    ++core->depth;
    for (size_t i = 0; i < count; ++i) {
      Entry* e = core->handlers[i].get();
      if (e->removed) continue;
      try {
        e->fn(args...);
      } catch (...) {
        detail::ReportHandlerException(std::current_exception());
      }
    }
    if (--core->depth == 0) core->Compact();
  }
  void operator()(Args... args) { Invoke(std::forward<Args>(args)...); }

  void Clear() {
    for (auto& e : core_->handlers) e->removed = true;
    core_->Compact();
  }
  size_t Count() const {
    size_t n = 0;
    for (auto& e : core_->handlers) n += e->removed ? 0 : 1;
    return n;
  }

 private:
  struct Entry {
    uint64_t id;
    Handler fn;
    bool removed;
  };
  struct Core final : detail::EventCoreBase {
    // Entries are boxed so a handler that subscribes during dispatch never moves the one
    // being called.
    std::vector<std::unique_ptr<Entry>> handlers;
    uint64_t nextId = 0;
    int depth = 0;
    void Remove(uint64_t id) override {
      for (auto& e : handlers)
        if (e->id == id) e->removed = true;
      Compact();
    }
    void Compact() {
      if (depth > 0) return;
      std::erase_if(handlers, [](const std::unique_ptr<Entry>& e) { return e->removed; });
    }
  };
  std::shared_ptr<Core> core_;
};

}  // namespace engine
