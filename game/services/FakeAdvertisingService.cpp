/*
 * Plays the part of a rewarded advert service: start, load, show, reward and close, each answered
 * by an event. Requests change the state flags and hand their answers to Later, which posts them
 * to the callback queue. An advert must be loaded after the start has finished, and showing it
 * uses it up. While it is on screen the engine is paused, until the hidden step releases it. The
 * course of each load and show comes from a queued script or, without one, from settings and the
 * random generator.
 */
#include "game/services/FakeAdvertisingService.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/services/CallbackQueue.h"
#include "game/services/RewardedVideoOverlay.h"

namespace varnok {

FakeAdvertisingService::FakeAdvertisingService(FakeAdsSettings settings)
    : settings_(settings), random_(static_cast<uint32_t>(settings.seed)) {}

// Destroying the object drops the queued hidden step, so a pause still held has to be lifted here.
FakeAdvertisingService::~FakeAdvertisingService() { HoldGame(false); }

// A real advert covers the whole app, and the game stops under it until it closes. The
// stand-in does the same through the engine's pause, so a battle does not go on behind it.
void FakeAdvertisingService::HoldGame(bool hold) {
  engine::Engine* current = engine::Engine::Current();
  if (hold) {
    // A pause already held is not taken twice, so pausedEngine_ keeps naming the engine that was
    // paused first.
    if (pausedEngine_ != nullptr || current == nullptr) return;
    pausedEngine_ = current;
    current->SetPause(true);
    return;
  }
  // The pause belongs to the engine it was taken on; a newer engine never held it.
  if (pausedEngine_ != nullptr && pausedEngine_ == current) current->SetPause(false);
  pausedEngine_ = nullptr;
}

template <class F>
void FakeAdvertisingService::Later(float delay, F&& fn) {
  // The weak pointer expires with this object, so a queued answer that captured `this` is skipped
  // instead of touching freed memory.
  CallbackQueue::Get().Post(
      [alive = std::weak_ptr<int>(alive_), fn = std::forward<F>(fn)]() mutable {
        if (!alive.expired()) fn();
      },
      delay);
}

void FakeAdvertisingService::Initialize() {
  // A second call during the start is covered by the answer already queued.
  if (initializing_) return;
  if (initialized_) {
    // A later controller starting the service again still hears that it is ready.
    Later(0, [this] { OnSdkInitialized.Invoke(AdSdkConfiguration{"NotApplicable"}); });
    return;
  }
  initializing_ = true;
  Later(settings_.initDelay, [this] {
    initializing_ = false;
    initialized_ = true;
    OnSdkInitialized.Invoke(AdSdkConfiguration{"NotApplicable"});
  });
}

bool FakeAdvertisingService::IsRewardedAdReady(const std::string& adUnitId) const {
  // An empty loadedUnit_ means nothing is loaded, so an empty unit id must not match it.
  return initialized_ && !showing_ && !loadedUnit_.empty() && loadedUnit_ == adUnitId;
}

FakeAdvertisingService::LoadScript FakeAdvertisingService::NextLoad() {
  if (!loadScripts_.empty()) {
    const LoadScript script = loadScripts_.front();
    loadScripts_.pop_front();
    return script;
  }
  LoadScript script;
  // With a fail rate of 0.1, a draw of 0.05 fails and one of 0.1 or more succeeds. Scripted loads
  // return earlier and draw nothing, so they leave the random sequence untouched.
  script.succeeds = random_.value() >= settings_.loadFailRate;
  script.delay = settings_.loadDelay;
  return script;
}

FakeAdvertisingService::ShowScript FakeAdvertisingService::NextShow() {
  if (!showScripts_.empty()) {
    const ShowScript script = showScripts_.front();
    showScripts_.pop_front();
    return script;
  }
  ShowScript script;
  script.videoLength = settings_.videoLength;
  script.closeDelay = settings_.closeDelay;
  // The order must match ShowOutcome, since the index is cast to it below. Negative weights count
  // as zero.
  const float weights[] = {std::max(0.0f, settings_.completeWeight), std::max(0.0f, settings_.completeHiddenFirstWeight),
                           std::max(0.0f, settings_.closedEarlyWeight), std::max(0.0f, settings_.displayFailWeight)};
  float total = 0;
  for (float w : weights) total += w;
  // Walks the weights until the draw falls inside one. With 0.8, 0.05, 0.1, 0.05 and a draw of
  // 0.9, 0.1 is left after the first and 0.05 after the second, which is below 0.1, so index 2,
  // ClosedEarly, is chosen. The bound of 3 keeps rounding from running past the last weight.
  float pick = random_.value() * total;
  int chosen = 0;
  while (chosen < 3 && pick >= weights[chosen]) pick -= weights[chosen++];
  script.outcome = static_cast<ShowOutcome>(chosen);
  return script;
}

void FakeAdvertisingService::LoadRewardedAd(const std::string& adUnitId) {
  // Recorded before any check, so refused and merged requests are counted as well.
  if (engine::Engine* engine = engine::Engine::Current()) loadRequestTimes_.push_back(engine->time().unscaledTime);
  if (!initialized_) {
    Later(0, [this, adUnitId] { OnRewardedAdLoadFailed.Invoke(adUnitId, AdError{-1, "the SDK is not initialised"}); });
    return;
  }
  // A load already under way answers for this one too, as the service does.
  if (loading_) return;
  loading_ = true;
  const LoadScript script = NextLoad();
  Later(script.delay, [this, adUnitId, script] {
    loading_ = false;
    if (script.succeeds) {
      // Set before the event, so a listener can show the advert straight from it.
      loadedUnit_ = adUnitId;
      OnRewardedAdLoaded.Invoke(adUnitId, AdInfo{adUnitId, "Stand-in", 0});
    } else {
      OnRewardedAdLoadFailed.Invoke(adUnitId, AdError{script.errorCode, "no advert to show"});
    }
  });
}

void FakeAdvertisingService::ShowRewardedAd(const std::string& adUnitId) {
  const AdInfo info{adUnitId, "Stand-in", 0.01};
  if (!IsRewardedAdReady(adUnitId)) {
    Later(0, [this, adUnitId, info] {
      OnRewardedAdDisplayFailed.Invoke(adUnitId, AdError{-23, "no loaded advert"}, info);
    });
    return;
  }
  ++showCount_;
  loadedUnit_.clear();  // a shown advert is spent
  // Must be read before NextShow, which removes the script from the queue.
  const bool scripted = !showScripts_.empty();
  const ShowScript script = NextShow();
  if (script.outcome == ShowOutcome::DisplayFailed) {
    Later(0, [this, adUnitId, info] {
      OnRewardedAdDisplayFailed.Invoke(adUnitId, AdError{-5001, "the advert failed to display"}, info);
    });
    return;
  }
  showing_ = true;
  HoldGame(true);
  Later(0, [this, adUnitId, info] {
    OnRewardedAdDisplayed.Invoke(adUnitId, info);
    OnRewardedAdRevenuePaid.Invoke(adUnitId, info);
  });
  auto reward = [this, adUnitId, info] { OnRewardedAdReceivedReward.Invoke(adUnitId, AdReward{"reward", 1}, info); };
  auto hidden = [this, adUnitId, info] {
    // Both the flag and the pause are cleared before the event, so listeners find the game running
    // and may start the next advert.
    showing_ = false;
    HoldGame(false);
    OnRewardedAdHidden.Invoke(adUnitId, info);
  };
  if (!scripted && settings_.showOverlay) {
    // The player decides: the countdown's end earns the reward, the close button hides.
    auto forward = [this, alive = std::weak_ptr<int>(alive_)](std::function<void()> callback) {
      // The overlay's calls also go through the queue, so they arrive on a later frame like the
      // scripted ones. The check here protects the call to Later itself, and Later then checks
      // again at delivery.
      return [this, alive, callback = std::move(callback)] {
        if (!alive.expired()) Later(0, callback);
      };
    };
    overlay_ = RewardedVideoOverlay::Open(script.videoLength, settings_.overlayAutoClose, forward(reward),
                                          forward(hidden));
    return;
  }
  const float videoEnd = script.videoLength;
  const float closed = script.videoLength + script.closeDelay;
  // With a video of 5 seconds and a close delay of 0.5, Completed rewards at 5 and hides at 5.5,
  // CompletedHiddenFirst swaps the two, and ClosedEarly hides at 0.5 with no reward.
  switch (script.outcome) {
    case ShowOutcome::Completed:
      Later(videoEnd, reward);
      Later(closed, hidden);
      break;
    case ShowOutcome::CompletedHiddenFirst:
      Later(videoEnd, hidden);
      Later(closed, reward);
      break;
    case ShowOutcome::ClosedEarly:
      Later(script.closeDelay, hidden);
      break;
    case ShowOutcome::DisplayFailed:
      break;
  }
}

}  // namespace varnok
