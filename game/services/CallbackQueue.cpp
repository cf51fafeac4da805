/*
 * Holds posted callbacks until a later frame on which their real-time delay has passed, then runs
 * them by due time. Post stamps each entry with the current frame, its due time and a running
 * number, and AfterUpdate picks the ripe entries by these stamps.
 */
#include "game/services/CallbackQueue.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/core/SafeCall.h"

namespace varnok {

CallbackQueue& CallbackQueue::Get() { return engine::Engine::Current()->Service<CallbackQueue>(); }

void CallbackQueue::Post(std::function<void()> callback, double delaySeconds) {
  if (!callback) return;
  const engine::TimeState& t = engine_.time();
  // A negative delay counts as zero.
  entries_.push_back({t.frameCount, t.unscaledTime + std::max(0.0, delaySeconds), nextOrder_++, std::move(callback)});
}

void CallbackQueue::AfterUpdate() {
  const engine::TimeState& t = engine_.time();
  // Take the due entries out first: a callback may post more, and those wait for a later frame.
  auto isDue = [&](const Entry& e) { return e.postedFrame < t.frameCount && e.dueTime <= t.unscaledTime + 1e-9; };
  const auto split = std::stable_partition(entries_.begin(), entries_.end(), [&](const Entry& e) { return !isDue(e); });
  std::vector<Entry> due(std::make_move_iterator(split), std::make_move_iterator(entries_.end()));
  entries_.erase(split, entries_.end());
  std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
    return a.dueTime != b.dueTime ? a.dueTime < b.dueTime : a.order < b.order;
  });
  // Each callback runs in its own SafeCall, so one that throws does not cost the rest their turn.
  for (auto& e : due) engine::SafeCall([] { return std::string("a platform callback"); }, e.callback);
}

}  // namespace varnok
