#pragma once
// Keeps one rewarded advert loaded and shows it for a named placement. The caller's success
// callback runs when the reward arrives while its record is still current; the time of the
// reward goes to the saved state and, with the placement, to analytics. Failed loads are
// retried after 2, 4, 8, 16, 32 and then 64 seconds of real time, so the retry goes on while
// a popup holds the game at time scale 0.
#include <functional>
#include <string>

#include "engine/core/Object.h"

namespace varnok {

class AdsController;
struct AdError;

class AdsRewardedLogic {
 public:
  void Init(AdsController& controller);

  // The advertising service is up and holds a loaded advert of the rewarded unit.
  bool IsRewardedVideoReady() const;
  // False, changing nothing, when no advert is ready. Otherwise the arguments become the
  // current record (dropping the previous caller's callback) and the advert starts; the
  // callback runs on a later frame if the viewer earns the reward. `withoutConditions` is
  // accepted for the callers' sake and changes nothing.
  bool ActivateWithRewardedVideo(std::function<void()> onSuccessfully, const std::string& placementName,
                                 const std::string& source = "", const std::string& itemId = "", double value = 0,
                                 bool withoutConditions = false);
  bool IsConditionReady() const { return true; }

  void LoadRewardedAd();

  // The service's callbacks, as the controller forwards them.
  void OnRewardedAdLoaded(const std::string& adUnitId);
  void OnRewardedAdLoadFailed(const AdError& error);
  void OnRewardedAdDisplayFailed(const AdError& error);
  void OnRewardedAdHidden();
  void OnRewardedAdReceivedReward();

  int retryAttempt() const { return retryAttempt_; }
  // Seconds to wait after `failures` failed loads in a row.
  static float RetryDelay(int failures);

 private:
  engine::Ref<AdsController> adsController_;
  int retryAttempt_ = 0;  // failed loads since the last successful one
};

}  // namespace varnok
