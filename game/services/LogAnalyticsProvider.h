#pragma once
// A provider for debugging that writes each event's name (not its properties) to the log.
// The game does not install it; swap it in to watch the event stream.
#include "game/services/IAnalyticProvider.h"

namespace varnok {

class LogAnalyticsProvider final : public IAnalyticProvider {
 public:
  void Send(const std::string& eventName, const AnalyticsData& data, int importanceCode) override;
  void SetUserProperty(const std::string& name, const AnalyticsValue& property) override;
  void OnApplicationPause(bool) override {}
};

}  // namespace varnok
