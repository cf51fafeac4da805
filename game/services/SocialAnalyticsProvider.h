#pragma once
// The social network's analytics slot: installed first, reports nothing of its own (the
// social SDK counts app activations by itself). It only checks that its SDK is up.
#include <memory>

#include "game/services/IAnalyticProvider.h"
#include "game/services/SocialSdk.h"

namespace varnok {

class SocialAnalyticsProvider final : public IAnalyticProvider {
 public:
  explicit SocialAnalyticsProvider(std::shared_ptr<ISocialSdk> sdk) : sdk_(std::move(sdk)) {}

  void Send(const std::string& eventName, const AnalyticsData& data, int importanceCode) override;
  void SetUserProperty(const std::string&, const AnalyticsValue&) override {}
  void OnApplicationPause(bool) override {}

 private:
  std::shared_ptr<ISocialSdk> sdk_;
};

}  // namespace varnok
