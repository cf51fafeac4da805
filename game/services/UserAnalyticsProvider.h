#pragma once
// Feeds the user-analytics service: on creation it starts the SDK, stamps the install date
// once, counts the launch and turns on app-use periods; then it logs every event and sets
// user properties of the kinds the SDK knows.
#include <cstdint>
#include <memory>
#include <string>

#include "game/services/IAnalyticProvider.h"
#include "game/services/UserAnalyticsSdk.h"

namespace varnok {

class UserAnalyticsProvider final : public IAnalyticProvider {
 public:
  // `localTicks` is the local time of the launch (100 ns ticks since 0001-01-01).
  UserAnalyticsProvider(const std::string& id, std::shared_ptr<IUserAnalyticsSdk> sdk, int64_t localTicks);

  void Send(const std::string& eventName, const AnalyticsData& data, int importanceCode) override;
  void SetUserProperty(const std::string& name, const AnalyticsValue& property) override;
  void OnApplicationPause(bool) override {}

  bool isActive() const { return isActive_; }

  // The local date as year × 10000 + month × 100 + day.
  static int32_t DateNumber(int64_t localTicks);

 private:
  std::shared_ptr<IUserAnalyticsSdk> sdk_;
  bool isActive_ = false;
};

}  // namespace varnok
