#pragma once
// What the analytics controller hands every installed analytics service: the events, the
// user properties and the application's pause state. Each provider adapts one service.
#include <string>

#include "game/services/AnalyticsValue.h"

namespace varnok {

class IAnalyticProvider {
 public:
  virtual ~IAnalyticProvider() = default;
  // `importanceCode` is 0 or 1; only a service that filters by it looks at it.
  virtual void Send(const std::string& eventName, const AnalyticsData& data, int importanceCode) = 0;
  virtual void SetUserProperty(const std::string& name, const AnalyticsValue& property) = 0;
  virtual void OnApplicationPause(bool pauseStatus) = 0;
};

}  // namespace varnok
