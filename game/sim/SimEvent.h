#pragma once
// A multicast callback of a simulated battle. Handlers may unsubscribe (themselves or
// others) while it is raised; a handler added during a raise first runs at the next one.
#include <functional>
#include <utility>
#include <vector>

namespace varnok {

template <class... Args>
class SimEvent {
 public:
  using Handler = std::function<void(Args...)>;

  // A token for Unsubscribe.
  int Subscribe(Handler handler) {
    // Never grow the list under a running handler: it would move the handler running.
    (raising_ > 0 ? pending_ : handlers_).push_back({nextToken_, std::move(handler)});
    return nextToken_++;
  }
  void Unsubscribe(int token) {
    for (auto* list : {&handlers_, &pending_})
      for (auto& entry : *list)
        if (entry.token == token) entry.handler = nullptr;
    if (raising_ == 0) Compact();
  }

  void Raise(Args... args) {
    ++raising_;
    const size_t count = handlers_.size();
    for (size_t i = 0; i < count; ++i)
      if (handlers_[i].handler) handlers_[i].handler(args...);
    if (--raising_ == 0) Compact();
  }

  bool Empty() const {
    for (const auto* list : {&handlers_, &pending_})
      for (const auto& entry : *list)
        if (entry.handler) return false;
    return true;
  }

 private:
  struct Entry {
    int token;
    Handler handler;
  };
  void Compact() {
    for (auto& entry : pending_) handlers_.push_back(std::move(entry));
    pending_.clear();
    std::erase_if(handlers_, [](const Entry& entry) { return !entry.handler; });
  }

  std::vector<Entry> handlers_;
  std::vector<Entry> pending_;
  int nextToken_ = 1;
  int raising_ = 0;
};

}  // namespace varnok
