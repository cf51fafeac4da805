/*
 * Writes events and user properties as info lines in the engine log, rendering a property's value
 * through ToJson and ignoring an event's importance.
 */
#include "game/services/LogAnalyticsProvider.h"

#include "engine/log/Log.h"

namespace varnok {

void LogAnalyticsProvider::Send(const std::string& eventName, const AnalyticsData&, int) {
  engine::LogInfo("CHK: analytic event {}", eventName);
}

void LogAnalyticsProvider::SetUserProperty(const std::string& name, const AnalyticsValue& property) {
  engine::LogInfo("CHK: property set {} to {} ", name, ToJson(property).dump());
}

}  // namespace varnok
