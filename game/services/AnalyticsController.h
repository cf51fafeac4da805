#pragma once
// The one gateway from the game to the analytics services. Its scene object starts the
// social SDK; once that SDK is ready the providers are installed, in their fixed order, and
// the events sent before then are replayed in order. Each frame it adds the real frame time
// to the lasting play time and reports the play-time funnel, one step per frame at most.
#include <array>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/services/AnalyticsSettings.h"
#include "game/services/AnalyticsValue.h"

namespace varnok {

class ISocialSdk;

class AnalyticsController final : public engine::Component {
 public:
  static constexpr const char* kPlayTimeKey = "_PlayTime_";
  static constexpr const char* kPlayTimeSendIndexKey = "_PlayTimeSendIndex_";

  // Template fields. The identifier the user-analytics service starts with, and the
  // settings asset (null: the game's "services/analytics_settings", else the defaults).
  std::string idUserAnalytics = "varnok-user-analytics";
  std::shared_ptr<AnalyticsSettings> settings;

  // The funnel steps in seconds of play; step 0 is where every install starts, never sent.
  const std::array<int, 13> timers = {0, 1, 30, 60, 120, 240, 480, 960, 1800, 3600, 7200, 14400, 28800};

  // The entry every event of the game goes through.
  static void RawEvent(const std::string& id, const AnalyticsData& data, int importanceCode);
  // To every installed provider in order, or queued until they are installed.
  static void Send(const std::string& eventName, const AnalyticsData& data, int importanceCode);
  static void SetUserProperty(const std::string& property, const AnalyticsValue& value);
  // False only where the services must stay quiet (an editor run, which this game has not).
  static bool IsEnable() { return true; }

  // The live controller; null when there is none.
  static AnalyticsController* Instance() { return instance_.get(); }

  // Seconds of play over every run, and the index in `timers` of the last step reported,
  // both kept in the preferences store.
  float PlayTime() const;
  void SetPlayTime(float value);
  int PlayTimeSendIndex() const;
  void SetPlayTimeSendIndex(int value);

  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  void InitSocialSdk();
  void OnInitSDKComplete();
  void OnGameActivated();
  void OnHideDelegate(bool isGameShown);
  void DLog(const std::string& message) const;

  static engine::Ref<AnalyticsController> instance_;
  std::shared_ptr<ISocialSdk> social_;
};

}  // namespace varnok
