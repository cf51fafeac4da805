/*
 * Runs the cycle of a rewarded advert: load it, show it for a caller, grant the reward, load the
 * next. ActivateWithRewardedVideo stores the request as the current record in AdsController, and
 * the reward and hidden handlers read or clear that record later. The service's events drive the
 * rest, with a failed load leading to a delayed retry through LoadAfter. The substitute popup
 * feeds the same reward and hidden handlers as a real advert.
 */
#include "game/services/AdsRewardedLogic.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Routine.h"
#include "engine/core/SafeCall.h"
#include "engine/log/Log.h"
#include "game/services/AdsController.h"
#include "game/services/AdvertisingService.h"
#include "game/services/ProxyAnalytics.h"
#include "game/services/ServicePlatform.h"

namespace varnok {

namespace {

// A cap on what analytics receives: a day between rewards, 86400 seconds, is reported as 9999.
constexpr int64_t kLongestReportedGap = 9999;  // seconds between two rewards

// The reference is taken by value so that it lives in the coroutine across the wait. The
// controller can be destroyed meanwhile, hence the test after resuming.
engine::Routine LoadAfter(engine::Ref<AdsController> controller, float seconds) {
  co_await engine::WaitForSecondsRealtime(seconds);
  if (controller) controller->adsRewardedLogic().LoadRewardedAd();
}

}  // namespace

void AdsRewardedLogic::Init(AdsController& controller) { adsController_ = &controller; }

float AdsRewardedLogic::RetryDelay(int failures) {
  // Doubles per failure: 1 gives 2 seconds, 3 gives 8, and 6 or more gives 64. The clamp also
  // keeps the shift count in range for negative or very large inputs; 0 or less gives 1 second.
  return static_cast<float>(1 << std::clamp(failures, 0, 6));
}

bool AdsRewardedLogic::IsRewardedVideoReady() const {
  AdsController* controller = adsController_.get();
  AdvertisingService* service = controller != nullptr ? controller->service() : nullptr;
  return service != nullptr && service->IsInitialized() && service->IsRewardedAdReady(controller->RewardedAdUnitId());
}

bool AdsRewardedLogic::ActivateWithRewardedVideo(std::function<void()> onSuccessfully,
                                                 const std::string& placementName, const std::string& source,
                                                 const std::string& itemId, double value, bool /*withoutConditions*/) {
  engine::LogInfo("ActivateWithRewardedVideo");
  if (!IsRewardedVideoReady()) return false;
  // The readiness test has just shown that both the controller and its service exist, so neither
  // is tested again below.
  AdsController& controller = *adsController_;

  AdsData record;
  record.Place = placementName;
  record.OnSuccessfully = std::move(onSuccessfully);
  record.Source = source;
  record.ItemId = itemId;
  record.Value = value;
  // Must precede the show, since the reward handler finds the callback only through this record.
  AdsController::SetAdsData(std::move(record));

  // The popup replaces only the showing. The readiness test above still applies, so a development
  // run also needs an advert loaded by the service.
  if (controller.config().useFakeAdsPopup) {
    engine::Ref<AdsController> owner(&controller);
    controller.ShowRewardedFakeAds(
        [owner] {
          if (owner) owner->adsRewardedLogic().OnRewardedAdReceivedReward();
        },
        [owner] {
          if (owner) owner->adsRewardedLogic().OnRewardedAdHidden();
        });
  } else {
    engine::LogInfo("ShowRewardedVideo for placement: {}; source = {}", placementName, source);
    controller.service()->ShowRewardedAd(controller.RewardedAdUnitId());
  }
  // Means the request was accepted, not that a reward was earned or that the advert managed to
  // display.
  return true;
}

void AdsRewardedLogic::LoadRewardedAd() {
  AdsController* controller = adsController_.get();
  if (controller == nullptr || controller->service() == nullptr) return;
  engine::LogInfo("LoadRewardedAd");
  controller->service()->LoadRewardedAd(controller->RewardedAdUnitId());
}

void AdsRewardedLogic::OnRewardedAdLoaded(const std::string& adUnitId) {
  engine::LogInfo("Rewarded ad loaded: {}", adUnitId);
  // The next failure starts again from the 2-second delay.
  retryAttempt_ = 0;
}

void AdsRewardedLogic::OnRewardedAdLoadFailed(const AdError& error) {
  // Counted before the delay is worked out, so the first failure waits 2 seconds rather than 1.
  ++retryAttempt_;
  const float delay = RetryDelay(retryAttempt_);
  engine::LogInfo("Rewarded ad failed to load with error code: {}; retrying in {} s", error.code, delay);
  if (AdsController* controller = adsController_.get())
    controller->StartRoutine(LoadAfter(engine::Ref<AdsController>(controller), delay));
}

void AdsRewardedLogic::OnRewardedAdDisplayFailed(const AdError& error) {
  engine::LogInfo("Rewarded ad failed to display with error code: {}", error.code);
  // Requested at once, with no delay; the count of failed loads is left as it is.
  LoadRewardedAd();
}

void AdsRewardedLogic::OnRewardedAdHidden() {
  engine::LogInfo("OnRewardedAdDismissedEvent");
  // An advert closed without a reward loses its callback here, so the caller is not rewarded by a
  // later one.
  AdsController::GetAdsData()->Clear();
  LoadRewardedAd();
}

void AdsRewardedLogic::OnRewardedAdReceivedReward() {
  engine::LogInfo("Rewarded ad received reward");
  // Held, not re-read: the caller's callback may start the next advert, which makes a new
  // record current, and what is reported and cleared here is this advert's record.
  const std::shared_ptr<AdsData> record = AdsController::GetAdsData();
  // Copied before the callback runs: if it starts another advert, SetAdsData clears this very
  // record, and analytics would receive empty names.
  const std::string place = record->Place, source = record->Source, itemId = record->ItemId;
  const double value = record->Value;
  // Taking the callback out first means a repeated reward for the same record finds nothing to
  // run, and clearing the record cannot destroy the function while it executes.
  if (std::function<void()> granted = std::exchange(record->OnSuccessfully, nullptr))
    engine::SafeCall([&] { return "the reward of advert placement " + place; }, granted);

  const int64_t now = engine::Engine::Current()->calendar().UtcSeconds();
  AdsState& ads = ServicePlatform::Get().adsState();
  // A clock set back gives a negative gap, reported as it is.
  const int64_t gap = ads.LastRewardedShowTime <= 0 ? 0 : std::min(now - ads.LastRewardedShowTime, kLongestReportedGap);
  ProxyAnalytics::RewardedVideoComplete(place, gap, source, itemId, value);
  // Stored only after the gap is computed from the old value. With 1000 stored and now at 1250,
  // the gap is 250; a stored value of 0 or less counts as no earlier reward and gives 0.
  ads.LastRewardedShowTime = now;
  record->Clear();
}

}  // namespace varnok
