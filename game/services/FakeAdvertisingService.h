#pragma once
// Stand-in for the advertising service. Its answers come through the callback queue on
// later frames. Tests script how the next loads and shows end; unscripted ones follow the
// rates and delays of its settings, drawn from its own seeded generator.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/random/Random.h"
#include "game/services/AdvertisingService.h"

namespace engine {
class Engine;
}

namespace varnok {

class RewardedVideoOverlay;

// How the stand-in behaves in play (an asset, "services/fake_ads"). Times are real seconds.
struct FakeAdsSettings {
  int seed = 1;
  float initDelay = 1.0f;
  float loadDelay = 2.0f;
  float loadFailRate = 0.1f;
  // Relative weights of the ways a shown video ends.
  float completeWeight = 0.8f;
  float completeHiddenFirstWeight = 0.05f;
  float closedEarlyWeight = 0.1f;
  float displayFailWeight = 0.05f;
  float videoLength = 5.0f;  // from the display to the end of the video
  float closeDelay = 0.5f;   // from the end of the video (or the display, closed early) to the close
  // Unscripted shows put up the countdown overlay and let the player close it; the rates
  // then only decide whether the display fails.
  bool showOverlay = false;
  float overlayAutoClose = 10.0f;  // seconds after the end of the video; 0 waits for the player
};

class FakeAdvertisingService final : public AdvertisingService {
 public:
  enum class ShowOutcome {
    Completed,             // displayed, reward, hidden
    CompletedHiddenFirst,  // displayed, hidden, reward
    ClosedEarly,           // displayed, hidden
    DisplayFailed,         // display failed
  };
  struct LoadScript {
    bool succeeds = true;
    float delay = 0;
    int errorCode = 204;  // "no fill"
  };
  struct ShowScript {
    ShowOutcome outcome = ShowOutcome::Completed;
    float videoLength = 0;
    float closeDelay = 0;
  };

  explicit FakeAdvertisingService(FakeAdsSettings settings = {});
  ~FakeAdvertisingService() override;

  void SetCreativeDebuggerEnabled(bool enabled) override { creativeDebugger_ = enabled; }
  void SetSdkKey(const std::string& key) override { sdkKey_ = key; }
  void Initialize() override;
  bool IsInitialized() const override { return initialized_; }
  bool IsRewardedAdReady(const std::string& adUnitId) const override;
  void LoadRewardedAd(const std::string& adUnitId) override;
  void ShowRewardedAd(const std::string& adUnitId) override;

  // The next loads and shows end as scripted, in order.
  void ScriptLoad(LoadScript script) { loadScripts_.push_back(script); }
  void ScriptShow(ShowScript script) { showScripts_.push_back(script); }

  FakeAdsSettings& settings() { return settings_; }
  // The overlay of the advert on screen; null when none is.
  RewardedVideoOverlay* overlay() const { return overlay_.get(); }
  // What the game asked, for tests.
  const std::string& sdkKey() const { return sdkKey_; }
  bool creativeDebugger() const { return creativeDebugger_; }
  const std::vector<double>& loadRequestTimes() const { return loadRequestTimes_; }  // real time
  int showCount() const { return showCount_; }
  bool showing() const { return showing_; }

 private:
  LoadScript NextLoad();
  ShowScript NextShow();
  // Delivers on a later frame unless the stand-in is gone by then.
  template <class F>
  void Later(float delay, F&& fn);
  void HoldGame(bool hold);

  FakeAdsSettings settings_;
  engine::RandomGenerator random_;
  std::deque<LoadScript> loadScripts_;
  std::deque<ShowScript> showScripts_;
  std::string sdkKey_;
  bool creativeDebugger_ = true;
  bool initialized_ = false;
  bool initializing_ = false;
  std::string loadedUnit_;  // empty: nothing loaded
  bool loading_ = false;
  bool showing_ = false;
  // The engine whose time this advert holds still while it covers the game; null when none.
  engine::Engine* pausedEngine_ = nullptr;
  int showCount_ = 0;
  std::vector<double> loadRequestTimes_;
  engine::Ref<RewardedVideoOverlay> overlay_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace varnok
