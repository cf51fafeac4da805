/*
 * Connects the game's advert buttons, the advertising service and the rewarded-video logic. Start
 * claims the static instance, empties the shared record, settles the configuration and only then
 * initialises the service. When the service reports it is up, OnSdkInitialized forwards its advert
 * events to the rewarded logic and asks for the first advert. The static guards pass a button's
 * request to that same logic, which stores the caller's callback in the shared record until a
 * reward or dismissal arrives.
 */
#include "game/services/AdsController.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/services/AdvertisingService.h"
#include "game/services/CallbackQueue.h"
#include "game/services/FakeAds.h"
#include "game/services/ServicePlatform.h"
#include "game/ui/shell/UIMain.h"

namespace varnok {

engine::Ref<AdsController> AdsController::instance_;
// Allocated up front, and SetAdsData puts another object in its place, so GetAdsData does not
// return null and its users dereference the result directly.
std::shared_ptr<AdsData> AdsController::adsData_ = std::make_shared<AdsData>();

bool AdsController::IsRewardedVideoReady() {
  AdsController* controller = Instance();
  return controller != nullptr && controller->rewardedLogic_.IsRewardedVideoReady();
}

bool AdsController::ActivateWithRewardedVideo(std::function<void()> onSuccessfully, const std::string& placementName,
                                              const std::string& source, const std::string& itemId, double value,
                                              bool withoutConditions) {
  AdsController* controller = Instance();
  // The success callback is discarded uncalled here; the false result is all the caller gets.
  if (controller == nullptr) {
    engine::LogWarning("No advert controller: the advert for {} is not ready", placementName);
    return false;
  }
  return controller->rewardedLogic_.ActivateWithRewardedVideo(std::move(onSuccessfully), placementName, source,
                                                              itemId, value, withoutConditions);
}

// Start fixes config_, and from then on it wins. Before that, the template's settings answer, then
// a function-local static, which lives long enough for the returned reference to stay valid.
const AdsSettings& AdsController::config() const {
  static const AdsSettings kDefaults;
  if (config_) return *config_;
  return settings ? *settings : kDefaults;
}

bool AdsController::DisableAds() const { return ServicePlatform::Get().adsState().IsAdsDisabled; }

void AdsController::SetDisableAds(bool value) {
  ServicePlatform::Get().adsState().IsAdsDisabled = value;
  // Raised after the switch is stored, so a handler that reads DisableAds sees true. It fires on
  // each call with true, even if adverts were already off, and not on a call with false.
  if (value) OnAdsDisable.Invoke();
}

std::shared_ptr<AdsData> AdsController::GetAdsData() { return adsData_; }

void AdsController::SetAdsData(AdsData data) {
  adsData_->Clear();
  // A fresh object rather than a refill of the old one: a reward handler may still hold the
  // earlier record and clears it when it finishes, which would otherwise wipe the new advert's
  // data.
  adsData_ = std::make_shared<AdsData>(std::move(data));
}

void AdsController::ShowRewardedFakeAds(std::function<void()> onComplete, std::function<void()> onDismiss) {
  UIMain* screens = UIMain::main();
  FakeAds* popup = screens != nullptr ? screens->Get<FakeAds>() : nullptr;
  if (popup == nullptr) {
    // Answer as a failed advert would, and on a later frame like any advert.
    engine::LogError("No FakeAds popup is registered: the substitute advert counts as dismissed");
    // In the rewarded flow this reaches OnRewardedAdHidden, which clears the record and loads
    // again. The completion callback is dropped, although ActivateWithRewardedVideo has already
    // told its caller true.
    CallbackQueue::Get().Post(std::move(onDismiss));
    return;
  }
  popup->Show(std::move(onComplete), std::move(onDismiss));
}

void AdsController::ShowInterstitialFakeAds(std::function<void()> /*onComplete*/) {
  throw std::logic_error("ShowInterstitialFakeAds is not implemented");
}

void AdsController::Start() {
  // A second controller leaves before it touches the shared record or subscribes to anything, so
  // an advert in progress under the first one keeps its callback.
  if (instance_ && instance_.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  instance_ = this;
  // A new controller starts with an empty record: nothing of an earlier one carries over.
  SetAdsData({});
  config_ = settings ? settings : ServicePlatform::Settings<AdsSettings>("services/ads_settings");
  rewardedLogic_.Init(*this);

  service_ = ServicePlatform::Get().advertising();
  engine::Ref<AdsController> self(this);
  // Subscribed ahead of Initialize, because that call ends in this event. The handler tests its
  // reference in case the controller has gone by then.
  Track(service_->OnSdkInitialized.Subscribe([self](const AdSdkConfiguration& configuration) {
    if (self) self->OnSdkInitialized(configuration);
  }));
  // The key itself never goes to the log.
  engine::LogInfo("Setting the advertising SDK key");
  service_->SetCreativeDebuggerEnabled(false);
  service_->SetSdkKey(config_->advertisingSdkKey);
  service_->Initialize();
}

void AdsController::OnSdkInitialized(const AdSdkConfiguration& configuration) {
  engine::LogInfo("Advertising SDK initialised; consent dialog state: {}", configuration.consentDialogState);
  // The service may report initialisation again. A second set of subscriptions would handle each
  // event twice: one failed load would count as two and start two retries, after 2 and 4 seconds.
  if (!callbacksSubscribed_) {
    callbacksSubscribed_ = true;
    AdsRewardedLogic& logic = rewardedLogic_;
    AdvertisingService& s = *service_;
    // The subscriptions end with this component, so no callback reaches a controller that is gone.
    Track(s.OnRewardedAdLoaded.Subscribe(
        [&logic](const std::string& unit, const AdInfo&) { logic.OnRewardedAdLoaded(unit); }));
    Track(s.OnRewardedAdLoadFailed.Subscribe(
        [&logic](const std::string&, const AdError& error) { logic.OnRewardedAdLoadFailed(error); }));
    Track(s.OnRewardedAdDisplayFailed.Subscribe(
        [&logic](const std::string&, const AdError& error, const AdInfo&) { logic.OnRewardedAdDisplayFailed(error); }));
    Track(s.OnRewardedAdDisplayed.Subscribe(
        [](const std::string&, const AdInfo&) { engine::LogInfo("Rewarded ad displayed"); }));
    Track(s.OnRewardedAdClicked.Subscribe(
        [](const std::string&, const AdInfo&) { engine::LogInfo("Rewarded ad clicked"); }));
    Track(s.OnRewardedAdHidden.Subscribe([&logic](const std::string&, const AdInfo&) { logic.OnRewardedAdHidden(); }));
    Track(s.OnRewardedAdReceivedReward.Subscribe(
        [&logic](const std::string&, const AdReward&, const AdInfo&) { logic.OnRewardedAdReceivedReward(); }));
    Track(s.OnRewardedAdRevenuePaid.Subscribe(
        [](const std::string&, const AdInfo&) { engine::LogInfo("Rewarded ad revenue paid"); }));
  }
  // Outside the guard, so each initialisation report requests a load. Later loads come from the
  // rewarded logic, after a dismissal, a display failure or a failed load.
  rewardedLogic_.LoadRewardedAd();
}

void AdsController::OnDestroy() {
  // A duplicate destroyed by Start also comes through here and must leave the live controller's
  // instance and record alone.
  if (instance_.get() != this) return;
  instance_ = nullptr;
  // Releases the waiting callback and whatever it captured, while the record object itself stays
  // allocated.
  adsData_->Clear();
}

}  // namespace varnok
