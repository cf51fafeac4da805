#include "game/services/FileJsonAnalyticsSdk.h"

namespace varnok {

FileJsonAnalyticsSdk::FileJsonAnalyticsSdk(const std::filesystem::path& dataDir)
    : file_(dataDir.empty() ? std::filesystem::path() : dataDir / kFileName) {}

void FileJsonAnalyticsSdk::Activate(const JsonAnalyticsConfig& config) {
  // The API key is left out on purpose: keys never reach a file or the log.
  file_.Write({{"call", "activate"},
               {"crashReporting", config.crashReporting},
               {"sessionTimeout", config.sessionTimeoutSeconds},
               {"locationTracking", config.locationTracking},
               {"logs", config.logs},
               {"firstActivationAsUpdate", config.firstActivationAsUpdate},
               {"dataSending", config.dataSending}});
}

void FileJsonAnalyticsSdk::ReportEvent(const std::string& name, const std::string& jsonText) {
  // The text is embedded as JSON, not as a string, so the file reads as the service would
  // receive it. Reading it back keeps every number as written: the writer emits the
  // shortest text that round-trips.
  engine::Json data = engine::Json::parse(jsonText, nullptr, false);
  if (data.is_discarded()) data = jsonText;
  file_.Write({{"call", "reportEvent"}, {"name", name}, {"data", std::move(data)}});
}

}  // namespace varnok
