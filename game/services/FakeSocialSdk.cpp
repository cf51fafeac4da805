/*
 * Answers start requests and visibility changes through the callback queue, dropping them once the
 * object is gone.
 */
#include "game/services/FakeSocialSdk.h"

#include "game/services/CallbackQueue.h"

namespace varnok {

void FakeSocialSdk::Init(std::function<void()> onInitComplete, std::function<void(bool)> onVisibility) {
  ++initCount_;
  if (onVisibility) onVisibility_.push_back(std::move(onVisibility));
  // Read now, so changing the settings while the start is pending does not alter its result.
  const bool succeeds = settings_.initSucceeds;
  CallbackQueue::Get().Post(
      [this, alive = std::weak_ptr<int>(alive_), succeeds, done = std::move(onInitComplete)] {
        if (alive.expired()) return;
        if (succeeds) initialized_ = true;
        // Runs after a failed start too, so callers must ask IsInitialized for the outcome.
        if (done) done();
      },
      settings_.initDelay);
}

void FakeSocialSdk::SetGameShown(bool shown) {
  CallbackQueue::Get().Post([this, alive = std::weak_ptr<int>(alive_), shown] {
    if (alive.expired()) return;
    const auto handlers = onVisibility_;  // a handler may start the SDK again
    for (const auto& handler : handlers) handler(shown);
  });
}

}  // namespace varnok
