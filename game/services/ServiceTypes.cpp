/*
 * Describes the service settings and components to the engine's type system, pairing each text
 * name with a member pointer, and adds limits to single fields and checks across a whole object.
 * Everything happens in one function, so a new field in one of these types needs its own entry
 * here to be described.
 */
#include "game/services/ServiceTypes.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Component.h"
#include "engine/templates/NodeRef.h"
#include "engine/ui/Button.h"
#include "game/services/AdsController.h"
#include "game/services/AdsSettings.h"
#include "game/services/AnalyticsController.h"
#include "game/services/AnalyticsSettings.h"
#include "game/services/FakeAds.h"
#include "game/services/FakeAdvertisingService.h"
#include "game/services/FakeSocialSdk.h"

namespace varnok {

// The text names are independent of the C++ identifiers: renaming a member breaks the pointer at
// compile time, but the string beside it stays as it was.
void RegisterServiceTypes() {
  using engine::Describe;

  Describe<AnalyticsSettings>("AnalyticsSettings")
      .Field("IsAnalyticsDebugging", &AnalyticsSettings::IsAnalyticsDebugging)
      .Field("JsonAnalyticsApiKey", &AnalyticsSettings::JsonAnalyticsApiKey);

  // Both interstitial timers have a lower limit of 0. The check at the end covers a condition that
  // a numeric limit cannot express.
  Describe<AdsSettings>("AdsSettings")
      .Field("advertisingSdkKey", &AdsSettings::advertisingSdkKey)
      .Field("androidRewardedAdUnitId", &AdsSettings::androidRewardedAdUnitId)
      .Field("androidInterstitialAdUnitId", &AdsSettings::androidInterstitialAdUnitId)
      .Field("androidBannerAdUnitId", &AdsSettings::androidBannerAdUnitId)
      .Field("iosRewardedAdUnitId", &AdsSettings::iosRewardedAdUnitId)
      .Field("iosInterstitialAdUnitId", &AdsSettings::iosInterstitialAdUnitId)
      .Field("iosBannerAdUnitId", &AdsSettings::iosBannerAdUnitId)
      .Field("interstitialTimerAppStart", &AdsSettings::interstitialTimerAppStart).Min(0)
      .Field("interstitialTimerCD", &AdsSettings::interstitialTimerCD).Min(0)
      .Field("useFakeAdsPopup", &AdsSettings::useFakeAdsPopup)
      .Check([](const AdsSettings& s, engine::CheckContext& ctx) {
        // Only the Android rewarded unit has to be filled in; the other advert unit ids and the
        // SDK key may stay empty without an error from this check.
        if (s.androidRewardedAdUnitId.empty())
          ctx.Error("/androidRewardedAdUnitId", "the rewarded advert unit", "an empty text");
      });

  // The delay cannot be negative, and initSucceeds selects the outcome without any further
  // condition.
  Describe<FakeSocialSdkSettings>("FakeSocialSdkSettings")
      .Field("initSucceeds", &FakeSocialSdkSettings::initSucceeds)
      .Field("initDelay", &FakeSocialSdkSettings::initDelay).Min(0);

  // Delays, lengths and outcome weights share a lower limit of 0, while loadFailRate is a fraction
  // held between 0 and 1. The weights need not add up to 1.
  Describe<FakeAdsSettings>("FakeAdsSettings")
      .Field("seed", &FakeAdsSettings::seed)
      .Field("initDelay", &FakeAdsSettings::initDelay).Min(0)
      .Field("loadDelay", &FakeAdsSettings::loadDelay).Min(0)
      .Field("loadFailRate", &FakeAdsSettings::loadFailRate).Range(0, 1)
      .Field("completeWeight", &FakeAdsSettings::completeWeight).Min(0)
      .Field("completeHiddenFirstWeight", &FakeAdsSettings::completeHiddenFirstWeight).Min(0)
      .Field("closedEarlyWeight", &FakeAdsSettings::closedEarlyWeight).Min(0)
      .Field("displayFailWeight", &FakeAdsSettings::displayFailWeight).Min(0)
      .Field("videoLength", &FakeAdsSettings::videoLength).Min(0)
      .Field("closeDelay", &FakeAdsSettings::closeDelay).Min(0)
      .Field("showOverlay", &FakeAdsSettings::showOverlay)
      .Field("overlayAutoClose", &FakeAdsSettings::overlayAutoClose).Min(0)
      .Check([](const FakeAdsSettings& s, engine::CheckContext& ctx) {
        // With each weight already limited to 0 or more, the sum fails only when all four are
        // zero: 0, 0, 1, 0 passes and 0, 0, 0, 0 is an error. The message is attached to
        // completeWeight, though raising any one of the four clears it.
        if (s.completeWeight + s.completeHiddenFirstWeight + s.closedEarlyWeight + s.displayFailWeight <= 0)
          ctx.Error("/completeWeight", "at least one outcome weight above 0", "all weights 0");
      });

  // Components name their base as well, unlike the plain settings types above.
  Describe<AnalyticsController>("AnalyticsController")
      .Base<engine::Component>()
      .Field("idUserAnalytics", &AnalyticsController::idUserAnalytics)
      .Field("settings", &AnalyticsController::settings);

  Describe<AdsController>("AdsController").Base<engine::Component>().Field("settings", &AdsController::settings);

  // Its base is UIComponent, not engine::Component directly as for the two controllers.
  Describe<FakeAds>("FakeAds")
      .Base<UIComponent>()
      .Field("acceptButton", &FakeAds::acceptButton)
      .Field("failButton", &FakeAds::failButton);
}

}  // namespace varnok
