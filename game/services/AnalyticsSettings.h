#pragma once
// Configuration of the analytics services (an asset, "services/analytics_settings").
#include <string>

namespace varnok {

struct AnalyticsSettings {
  bool IsAnalyticsDebugging = false;  // kept for the asset's sake; nothing reads it
  // The API key of the JSON analytics service. Never written to a log or a file.
  std::string JsonAnalyticsApiKey = "varnok-json-analytics";
};

}  // namespace varnok
