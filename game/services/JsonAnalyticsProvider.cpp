/*
 * Activation is attempted once, in the constructor, and its outcome gates Send: with analytics
 * disabled or no SDK given, the provider stays inactive and drops its events.
 */
#include "game/services/JsonAnalyticsProvider.h"

#include "game/services/AnalyticsController.h"

namespace varnok {

JsonAnalyticsProvider::JsonAnalyticsProvider(const std::string& apiKey, std::shared_ptr<IJsonAnalyticsSdk> sdk)
    : sdk_(std::move(sdk)) {
  if (!AnalyticsController::IsEnable() || !sdk_) return;
  JsonAnalyticsConfig config;
  config.apiKey = apiKey;
  config.crashReporting = true;
  config.sessionTimeoutSeconds = 10;
  config.locationTracking = false;
  config.logs = false;
  config.firstActivationAsUpdate = false;
  config.dataSending = true;
  sdk_->Activate(config);
  // Set only after Activate returns, so Send never reports to an unconfigured SDK.
  isActive_ = true;
}

void JsonAnalyticsProvider::Send(const std::string& eventName, const AnalyticsData& data, int) {
  if (isActive_) sdk_->ReportEvent(eventName, ToJson(data).dump());
}

}  // namespace varnok
