/*
 * Passes game events to the analytics hub and decides when the hub gets its providers. Awake
 * starts the social SDK, whose completion callback activates the app, installs the providers and
 * replays the events queued so far. Sending is static and needs only the hub, so it works before
 * or without a controller. Separately, Update keeps the play time and the last funnel step in the
 * preferences store, so both continue across runs.
 */
#include "game/services/AnalyticsController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "game/services/AnalyticsHub.h"
#include "game/services/JsonAnalyticsProvider.h"
#include "game/services/ProxyAnalytics.h"
#include "game/services/ServicePlatform.h"
#include "game/services/SocialAnalyticsProvider.h"
#include "game/services/SocialSdk.h"
#include "game/services/UserAnalyticsProvider.h"

namespace varnok {

engine::Ref<AnalyticsController> AnalyticsController::instance_;

void AnalyticsController::RawEvent(const std::string& id, const AnalyticsData& data, int importanceCode) {
  Send(id, data, importanceCode);
}

void AnalyticsController::Send(const std::string& eventName, const AnalyticsData& data, int importanceCode) {
  // Logged ahead of the hub test, so a dropped event still shows its data in the debug log.
  engine::LogDebug("Send event:{} dictionary is {}", eventName, ToJson(data).dump());
  AnalyticsHub* hub = AnalyticsHub::Get();
  // Early events are queued inside the hub, so without one there is nowhere to keep this event for
  // replay.
  if (hub == nullptr) {
    engine::LogWarning("Analytics event {} dropped: no engine is running", eventName);
    return;
  }
  hub->Send(eventName, data, importanceCode);
}

void AnalyticsController::SetUserProperty(const std::string& property, const AnalyticsValue& value) {
  // Without a hub the property is dropped, with no warning, unlike an event.
  if (AnalyticsHub* hub = AnalyticsHub::Get()) hub->SetUserProperty(property, value);
}

float AnalyticsController::PlayTime() const {
  engine::Preferences* prefs = ServicePlatform::Get().prefs();
  // A missing store reads as 0, the same as a new install. Update checks for the store itself
  // before relying on this value.
  return prefs != nullptr ? prefs->GetFloat(kPlayTimeKey, 0.0f) : 0.0f;
}

void AnalyticsController::SetPlayTime(float value) {
  if (engine::Preferences* prefs = ServicePlatform::Get().prefs()) prefs->SetFloat(kPlayTimeKey, value);
}

int AnalyticsController::PlayTimeSendIndex() const {
  engine::Preferences* prefs = ServicePlatform::Get().prefs();
  return prefs != nullptr ? prefs->GetInt(kPlayTimeSendIndexKey, 0) : 0;
}

void AnalyticsController::SetPlayTimeSendIndex(int value) {
  if (engine::Preferences* prefs = ServicePlatform::Get().prefs()) prefs->SetInt(kPlayTimeSendIndexKey, value);
}

void AnalyticsController::DLog(const std::string& message) const {
  engine::LogDebug("[CHK]: varnok::AnalyticsController: {}", message);
}

void AnalyticsController::Awake() {
  // An empty instance or this same object is not a copy; only a different live controller makes
  // this one give way.
  const bool isCopy = instance_ && instance_.get() != this;
  if (isCopy) {
    DLog("another copy is alive; this one goes");
    engine::Destroy(gameObject());
  } else {
    instance_ = this;
  }
  // The copy asks too: with the SDK already up this only reports the app as activated, and
  // a start it asks for answers to a controller that is gone by then.
  InitSocialSdk();
}

void AnalyticsController::OnDestroy() {
  // A departing copy must not unregister the controller that is still alive.
  if (instance_.get() == this) instance_ = nullptr;
}

void AnalyticsController::InitSocialSdk() {
  social_ = ServicePlatform::Get().social();
  // Providers are installed only from the completion callback of Init, so this path adds none.
  if (social_->IsInitialized()) {
    DLog("social SDK already initialised; activating the app");
    social_->ActivateApp();
    return;
  }
  DLog("initialising the social SDK");
  engine::Ref<AnalyticsController> self(this);
  // Both callbacks can arrive after this component is destroyed, so they hold a reference and test
  // it instead of capturing the bare pointer.
  social_->Init(
      [self] {
        if (self) self->OnInitSDKComplete();
      },
      [self](bool isGameShown) {
        if (self) self->OnHideDelegate(isGameShown);
      });
}

void AnalyticsController::OnInitSDKComplete() {
  DLog("social SDK init complete");
  // Completion does not imply success, so the state is asked for again. On failure no provider is
  // installed here, and the events sent so far are not replayed.
  if (!social_->IsInitialized()) {
    engine::LogWarning("Failed to initialise the social SDK");
    return;
  }
  social_->ActivateApp();
  OnGameActivated();
}

void AnalyticsController::OnGameActivated() {
  if (!IsEnable()) return;
  AnalyticsHub* hub = AnalyticsHub::Get();
  ServicePlatform& platform = ServicePlatform::Get();
  std::shared_ptr<const AnalyticsSettings> config =
      settings ? settings : ServicePlatform::Settings<AnalyticsSettings>("services/analytics_settings");

  // All three go in before the replay below, because Send would otherwise queue the events again.
  // Events reach the providers in the order of these calls.
  hub->Install(std::make_unique<SocialAnalyticsProvider>(social_));
  hub->Install(std::make_unique<UserAnalyticsProvider>(idUserAnalytics, platform.userAnalytics(),
                                                       engine::Engine::Current()->calendar().LocalTicks()));
  hub->Install(std::make_unique<JsonAnalyticsProvider>(config->JsonAnalyticsApiKey, platform.jsonAnalytics()));

  // The importance an event was queued with is not kept: the replay sends 0.
  for (const auto& event : hub->TakeDelayed()) Send(event.name, event.data, 0);
}

void AnalyticsController::OnHideDelegate(bool isGameShown) {
  if (isGameShown) {
    engine::Time::SetTimeScale(1);
    Send("Application: Focus", {}, 0);
  } else {
    // This stops scaled time only. Update adds unscaled time, so frames that still run while the
    // game is hidden count as play time.
    engine::Time::SetTimeScale(0);
    Send("Application: Focus Lost", {}, 0);
  }
}

void AnalyticsController::Update() {
  // A copy on its way out must not count the same frame twice.
  if (instance_.get() != this || ServicePlatform::Get().prefs() == nullptr) return;
  // Read from the store, extended and written back each frame, so the total carries on from the
  // previous run.
  const float playTime = PlayTime() + engine::Time::unscaledDeltaTime();
  SetPlayTime(playTime);

  // The index of the last step reported. A negative stored value is treated as 0, which keeps the
  // array access below in range.
  const int i = std::max(0, PlayTimeSendIndex());
  // After the last step the index is 12, and 13 equals the array size, so the funnel is finished
  // while play time goes on accumulating.
  if (i + 1 >= static_cast<int>(timers.size())) return;
  // One step per frame, even when several are due: with index 0 and 130 seconds played, the steps
  // 1, 30, 60 and 120 go out over four frames, and the next waits for 240.
  if (playTime >= static_cast<float>(timers[i + 1])) {
    SetPlayTimeSendIndex(i + 1);
    // Flushed at once, so that a crash cannot have a step reported twice in one install.
    ServicePlatform::Get().prefs()->Save();
    // Receives the step's length in seconds, such as 30, not its index.
    ProxyAnalytics::TimeFunnel(timers[i + 1]);
  }
}

void AnalyticsController::OnApplicationPause(bool paused) {
  // Only the live controller forwards the pause, so a copy awaiting destruction does not report it
  // to the hub a second time.
  if (instance_.get() != this) return;
  if (AnalyticsHub* hub = AnalyticsHub::Get()) hub->OnApplicationPause(paused);
}

}  // namespace varnok
