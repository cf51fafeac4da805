#pragma once
// The user-analytics SDK as the game uses it: start-up with an identifier, user properties
// (set, set once, add to), the tracking of app-use periods, and event logging.
#include <cstdint>
#include <string>

#include "game/services/AnalyticsValue.h"

namespace varnok {

class IUserAnalyticsSdk {
 public:
  virtual ~IUserAnalyticsSdk() = default;

  virtual void SetLogging(bool enabled) = 0;
  virtual void Initialize(const std::string& id) = 0;
  // The service keeps the first value ever set under `name`.
  virtual void SetOnce(const std::string& name, int32_t value) = 0;
  virtual void Add(const std::string& name, int32_t amount) = 0;
  virtual void TrackSessionEvents(bool enabled) = 0;
  virtual void LogEvent(const std::string& name, const AnalyticsData& properties) = 0;

  virtual void SetUserProperty(const std::string& name, float value) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void SetUserProperty(const std::string& name, int32_t value) = 0;
  virtual void SetUserProperty(const std::string& name, int64_t value) = 0;
  virtual void SetUserProperty(const std::string& name, bool value) = 0;
};

}  // namespace varnok
