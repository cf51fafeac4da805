#pragma once
// Feeds the JSON-text analytics service: activates it with the configured API key, then
// reports each event with its properties written as JSON text in map order.
#include <memory>
#include <string>

#include "game/services/IAnalyticProvider.h"
#include "game/services/JsonAnalyticsSdk.h"

namespace varnok {

class JsonAnalyticsProvider final : public IAnalyticProvider {
 public:
  JsonAnalyticsProvider(const std::string& apiKey, std::shared_ptr<IJsonAnalyticsSdk> sdk);

  void Send(const std::string& eventName, const AnalyticsData& data, int importanceCode) override;
  void SetUserProperty(const std::string&, const AnalyticsValue&) override {}
  void OnApplicationPause(bool) override {}

  bool isActive() const { return isActive_; }

 private:
  std::shared_ptr<IJsonAnalyticsSdk> sdk_;
  bool isActive_ = false;
};

}  // namespace varnok
