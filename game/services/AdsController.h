#pragma once
// The scene's advert service: sets up the advertising service with the configured key and
// owns the rewarded-video logic that every advert button goes through. Buttons ask through
// the static guards, which read "not ready" when the scene has no controller.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/services/AdsData.h"
#include "game/services/AdsRewardedLogic.h"
#include "game/services/AdsSettings.h"

namespace varnok {

class AdvertisingService;
struct AdSdkConfiguration;

class AdsController final : public engine::Component {
 public:
  // Template field: the settings asset (null: the game's "services/ads_settings", else the
  // defaults).
  std::shared_ptr<AdsSettings> settings;

  // Raised when adverts are switched off; nothing in the game listens.
  engine::Event<> OnAdsDisable;

  // The live controller; null when there is none.
  static AdsController* Instance() { return instance_.get(); }

  // What every advert button calls: false when there is no controller or no advert.
  static bool IsRewardedVideoReady();
  static bool ActivateWithRewardedVideo(std::function<void()> onSuccessfully, const std::string& placementName,
                                        const std::string& source = "", const std::string& itemId = "",
                                        double value = 0, bool withoutConditions = false);

  AdsRewardedLogic& adsRewardedLogic() { return rewardedLogic_; }
  // Null until the controller starts.
  AdvertisingService* service() const { return service_.get(); }
  const AdsSettings& config() const;

  const std::string& RewardedAdUnitId() const { return config().androidRewardedAdUnitId; }
  const std::string& InterstitialAdUnitId() const { return config().androidInterstitialAdUnitId; }
  const std::string& BannerAdUnitId() const { return config().androidBannerAdUnitId; }
  float InterstitialTimerAppStart() const { return config().interstitialTimerAppStart; }
  float InterstitialTimerCD() const { return config().interstitialTimerCD; }

  // The saved switch; the rewarded flow ignores it.
  bool DisableAds() const;
  void SetDisableAds(bool value);

  // The advert being shown. Setting one clears the previous record first, so the previous
  // caller's callback is dropped.
  static std::shared_ptr<AdsData> GetAdsData();
  static void SetAdsData(AdsData data);

  // The development substitute for a real advert: the popup's accept runs `onComplete`, its
  // fail runs `onDismiss`.
  void ShowRewardedFakeAds(std::function<void()> onComplete, std::function<void()> onDismiss);
  // Interstitials have no behaviour in this game.
  [[noreturn]] void ShowInterstitialFakeAds(std::function<void()> onComplete);

  void Start() override;
  void OnDestroy() override;

 private:
  void OnSdkInitialized(const AdSdkConfiguration& configuration);

  static engine::Ref<AdsController> instance_;
  static std::shared_ptr<AdsData> adsData_;
  AdsRewardedLogic rewardedLogic_;
  std::shared_ptr<const AdsSettings> config_;
  std::shared_ptr<AdvertisingService> service_;
  bool callbacksSubscribed_ = false;
};

}  // namespace varnok
