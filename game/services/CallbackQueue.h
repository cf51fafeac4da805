#pragma once
// Delivers the answers of the platform stand-ins (SDK init, advert loads and shows) on the
// main thread, after every Update of a later frame, the way a real SDK hands its callbacks
// back: never inside the call that asked, so callers cannot come to rely on re-entrancy.
// Delays count real time, so answers keep coming while the game runs at time scale 0.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Engine.h"

namespace varnok {

class CallbackQueue final : public engine::EngineService {
 public:
  explicit CallbackQueue(engine::Engine& engine) : engine_(engine) {}

  // The queue of the current engine.
  static CallbackQueue& Get();

  // Runs `callback` once at least `delaySeconds` of real time have passed, and in any case
  // on a frame after this one. Callbacks due in the same frame run in order of due time,
  // then in posting order.
  void Post(std::function<void()> callback, double delaySeconds = 0);

  // Callbacks waiting to be delivered.
  size_t Pending() const { return entries_.size(); }

  void AfterUpdate() override;

 private:
  struct Entry {
    uint64_t postedFrame;
    double dueTime;
    uint64_t order;
    std::function<void()> callback;
  };

  engine::Engine& engine_;
  std::vector<Entry> entries_;
  uint64_t nextOrder_ = 0;
};

}  // namespace varnok
