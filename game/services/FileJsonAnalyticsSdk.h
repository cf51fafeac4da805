#pragma once
// Stand-in for the JSON-text analytics SDK: the activation and every reported event become
// JSON lines of "analytics-json.jsonl" in the data directory.
#include <filesystem>

#include "game/services/JsonAnalyticsSdk.h"
#include "game/services/JsonLinesFile.h"

namespace varnok {

class FileJsonAnalyticsSdk final : public IJsonAnalyticsSdk {
 public:
  static constexpr const char* kFileName = "analytics-json.jsonl";

  // An empty `dataDir` writes nowhere.
  explicit FileJsonAnalyticsSdk(const std::filesystem::path& dataDir);

  void Activate(const JsonAnalyticsConfig& config) override;
  void ReportEvent(const std::string& name, const std::string& jsonText) override;

  const std::filesystem::path& path() const { return file_.path(); }

 private:
  JsonLinesFile file_;
};

}  // namespace varnok
