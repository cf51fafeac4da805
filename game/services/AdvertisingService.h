#pragma once
// The advertising service as the game uses it for rewarded video: set-up with an SDK key,
// one advert unit that is loaded, tested for readiness and shown, and the service's
// callbacks as events. Callbacks arrive on the main thread, never inside the call that
// caused them; for one shown advert the reward and hidden callbacks come at most once each,
// in either order.
#include <string>

#include "engine/core/Event.h"

namespace varnok {

struct AdSdkConfiguration {
  std::string consentDialogState;  // as the service reports it, for the log
};

struct AdError {
  int code = 0;
  std::string message;
};

struct AdInfo {
  std::string adUnitId;
  std::string network;
  double revenue = 0;
};

struct AdReward {
  std::string label;
  int amount = 0;
};

class AdvertisingService {
 public:
  virtual ~AdvertisingService() = default;

  virtual void SetCreativeDebuggerEnabled(bool enabled) = 0;
  virtual void SetSdkKey(const std::string& key) = 0;
  // Ends in OnSdkInitialized.
  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;

  // True only when a loaded advert of `adUnitId` can be shown now.
  virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
  // Ends in OnRewardedAdLoaded or OnRewardedAdLoadFailed.
  virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
  // Ends in OnRewardedAdDisplayed followed by the reward and/or hidden callbacks, or in
  // OnRewardedAdDisplayFailed.
  virtual void ShowRewardedAd(const std::string& adUnitId) = 0;

  engine::Event<const AdSdkConfiguration&> OnSdkInitialized;

  engine::Event<const std::string& /*adUnitId*/, const AdInfo&> OnRewardedAdLoaded;
  engine::Event<const std::string& /*adUnitId*/, const AdError&> OnRewardedAdLoadFailed;
  engine::Event<const std::string& /*adUnitId*/, const AdError&, const AdInfo&> OnRewardedAdDisplayFailed;
  engine::Event<const std::string& /*adUnitId*/, const AdInfo&> OnRewardedAdDisplayed;
  engine::Event<const std::string& /*adUnitId*/, const AdInfo&> OnRewardedAdClicked;
  engine::Event<const std::string& /*adUnitId*/, const AdInfo&> OnRewardedAdHidden;
  engine::Event<const std::string& /*adUnitId*/, const AdReward&, const AdInfo&> OnRewardedAdReceivedReward;
  engine::Event<const std::string& /*adUnitId*/, const AdInfo&> OnRewardedAdRevenuePaid;
};

}  // namespace varnok
