#pragma once
// Configuration of the advertising service (an asset, "services/ads_settings"): the SDK key
// and the advert units. Only rewarded video has behaviour; the other formats' units and
// timings are kept for their accessors.
#include <string>

namespace varnok {

struct AdsSettings {
  // Never written to the log.
  std::string advertisingSdkKey = "varnok-ads-sdk-key";
  std::string androidRewardedAdUnitId = "varnok-rewarded";
  std::string androidInterstitialAdUnitId = "varnok-interstitial";
  std::string androidBannerAdUnitId = "varnok-banner";
  std::string iosRewardedAdUnitId = "varnok-ios-rewarded";
  std::string iosInterstitialAdUnitId = "varnok-ios-interstitial";
  std::string iosBannerAdUnitId = "varnok-ios-banner";
  float interstitialTimerAppStart = 0;  // seconds
  float interstitialTimerCD = 0;        // seconds
  // A development run: the substitute popup stands in for every advert.
  bool useFakeAdsPopup = false;
};

}  // namespace varnok
