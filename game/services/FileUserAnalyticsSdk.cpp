/*
 * Records each analytics call as one JSON object with the call's name and its arguments, in the
 * order the calls arrive. It keeps no property state of its own, so the file shows what was asked
 * and not the resulting values.
 */
#include "game/services/FileUserAnalyticsSdk.h"

namespace varnok {

namespace {
std::filesystem::path FileIn(const std::filesystem::path& dir, const char* name) {
  // Joining an empty directory with the name would give a bare relative path, so the empty case is
  // kept empty.
  return dir.empty() ? std::filesystem::path() : dir / name;
}
}  // namespace

FileUserAnalyticsSdk::FileUserAnalyticsSdk(const std::filesystem::path& dataDir)
    : file_(FileIn(dataDir, kFileName)) {}

void FileUserAnalyticsSdk::SetLogging(bool enabled) { file_.Write({{"call", "setLogging"}, {"enabled", enabled}}); }

// The identifier works as the service's key, so it stays out of the file like every key.
void FileUserAnalyticsSdk::Initialize(const std::string& /*id*/) { file_.Write({{"call", "initialize"}}); }

// Repeated calls for one property each write an entry; the first value is not remembered here.
void FileUserAnalyticsSdk::SetOnce(const std::string& name, int32_t value) {
  file_.Write({{"call", "setOnce"}, {"property", name}, {"value", value}});
}

// Writes the amount and not a total: adding 2 twice gives two entries of 2.
void FileUserAnalyticsSdk::Add(const std::string& name, int32_t amount) {
  file_.Write({{"call", "add"}, {"property", name}, {"value", amount}});
}

void FileUserAnalyticsSdk::TrackSessionEvents(bool enabled) {
  file_.Write({{"call", "trackSessionEvents"}, {"enabled", enabled}});
}

void FileUserAnalyticsSdk::LogEvent(const std::string& name, const AnalyticsData& properties) {
  file_.Write({{"call", "logEvent"}, {"name", name}, {"properties", ToJson(properties)}});
}

void FileUserAnalyticsSdk::WriteProperty(const std::string& name, const AnalyticsValue& value) {
  file_.Write({{"call", "setUserProperty"}, {"property", name}, {"value", ToJson(value)}});
}

// Each overload passes its own type into the variant, which decides the JSON form: a float 0.1 is
// written as 0.1.
void FileUserAnalyticsSdk::SetUserProperty(const std::string& name, float value) { WriteProperty(name, value); }
void FileUserAnalyticsSdk::SetUserProperty(const std::string& name, const std::string& value) {
  WriteProperty(name, value);
}
void FileUserAnalyticsSdk::SetUserProperty(const std::string& name, int32_t value) { WriteProperty(name, value); }
void FileUserAnalyticsSdk::SetUserProperty(const std::string& name, int64_t value) { WriteProperty(name, value); }
void FileUserAnalyticsSdk::SetUserProperty(const std::string& name, bool value) { WriteProperty(name, value); }

}  // namespace varnok
