#pragma once
// The JSON-text analytics SDK as the game uses it: one activation with a configuration,
// then events reported as a name and the JSON text of their properties.
#include <string>

namespace varnok {

struct JsonAnalyticsConfig {
  std::string apiKey;
  bool crashReporting = true;
  int sessionTimeoutSeconds = 10;  // inactivity that ends an app-use period
  bool locationTracking = false;
  bool logs = false;
  bool firstActivationAsUpdate = false;
  bool dataSending = true;
};

class IJsonAnalyticsSdk {
 public:
  virtual ~IJsonAnalyticsSdk() = default;
  virtual void Activate(const JsonAnalyticsConfig& config) = 0;
  virtual void ReportEvent(const std::string& name, const std::string& jsonText) = 0;
};

}  // namespace varnok
