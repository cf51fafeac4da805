#pragma once
// Stand-in for the user-analytics SDK: every call becomes one JSON line of
// "analytics-user.jsonl" in the data directory, so a run's reports can be read afterwards.
#include <filesystem>

#include "game/services/JsonLinesFile.h"
#include "game/services/UserAnalyticsSdk.h"

namespace varnok {

class FileUserAnalyticsSdk final : public IUserAnalyticsSdk {
 public:
  static constexpr const char* kFileName = "analytics-user.jsonl";

  // An empty `dataDir` writes nowhere.
  explicit FileUserAnalyticsSdk(const std::filesystem::path& dataDir);

  void SetLogging(bool enabled) override;
  void Initialize(const std::string& id) override;
  void SetOnce(const std::string& name, int32_t value) override;
  void Add(const std::string& name, int32_t amount) override;
  void TrackSessionEvents(bool enabled) override;
  void LogEvent(const std::string& name, const AnalyticsData& properties) override;

  void SetUserProperty(const std::string& name, float value) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;
  void SetUserProperty(const std::string& name, int32_t value) override;
  void SetUserProperty(const std::string& name, int64_t value) override;
  void SetUserProperty(const std::string& name, bool value) override;

  const std::filesystem::path& path() const { return file_.path(); }

 private:
  void WriteProperty(const std::string& name, const AnalyticsValue& value);

  JsonLinesFile file_;
};

}  // namespace varnok
