/*
 * Decides once, in the constructor, whether the user-analytics service is used, and from then on
 * passes events and properties straight to its SDK. With analytics disabled or no SDK the provider
 * stays inactive and its calls do nothing. A later change of the analytics switch is not noticed
 * here.
 */
#include "game/services/UserAnalyticsProvider.h"

#include <chrono>

#include "engine/core/Clock.h"
#include "engine/log/Log.h"
#include "game/services/AnalyticsController.h"

namespace varnok {

int32_t UserAnalyticsProvider::DateNumber(int64_t localTicks) {
  using namespace std::chrono;
  // Local ticks count from 0001-01-01 and are never negative.
  const int64_t unixDays = localTicks / engine::Calendar::kTicksPerDay -
                           engine::Calendar::kUnixEpochTicks / engine::Calendar::kTicksPerDay;
  // Day 31 after the Unix epoch is 1 February 1970, which becomes 1970 × 10000 + 2 × 100 + 1 =
  // 19700201.
  const year_month_day date{sys_days{days{unixDays}}};
  return int(date.year()) * 10000 + int(unsigned(date.month())) * 100 + int(unsigned(date.day()));
}

UserAnalyticsProvider::UserAnalyticsProvider(const std::string& id, std::shared_ptr<IUserAnalyticsSdk> sdk,
                                             int64_t localTicks)
    : sdk_(std::move(sdk)) {
  if (!AnalyticsController::IsEnable() || !sdk_) return;
  isActive_ = true;
  sdk_->SetLogging(false);
  sdk_->Initialize(id);
  sdk_->SetOnce("InstallDate", DateNumber(localTicks));
  // Runs once per constructed provider, so building a second one in the same run would count a
  // second launch.
  sdk_->Add("LaunchCount", 1);
  sdk_->TrackSessionEvents(true);
  engine::LogInfo("User analytics ready");
}

void UserAnalyticsProvider::Send(const std::string& eventName, const AnalyticsData& data, int) {
  // `isActive_` is set only after `sdk_` was found non-null, so it also stands for the pointer
  // test.
  if (isActive_) sdk_->LogEvent(eventName, data);
}

void UserAnalyticsProvider::SetUserProperty(const std::string& name, const AnalyticsValue& property) {
  if (!isActive_) return;
  // Only the kinds the SDK has a setter for; a double, for one, is not passed on.
  if (auto* f = std::get_if<float>(&property)) sdk_->SetUserProperty(name, *f);
  else if (auto* s = std::get_if<std::string>(&property)) sdk_->SetUserProperty(name, *s);
  else if (auto* i = std::get_if<int32_t>(&property)) sdk_->SetUserProperty(name, *i);
  else if (auto* l = std::get_if<int64_t>(&property)) sdk_->SetUserProperty(name, *l);
  else if (auto* b = std::get_if<bool>(&property)) sdk_->SetUserProperty(name, *b);
}

}  // namespace varnok
