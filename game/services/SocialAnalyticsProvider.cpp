/*
 * Drops every event it is handed, and asks for the SDK's state only while analytics is enabled.
 */
#include "game/services/SocialAnalyticsProvider.h"

#include "game/services/AnalyticsController.h"

namespace varnok {

void SocialAnalyticsProvider::Send(const std::string&, const AnalyticsData&, int) {
  if (AnalyticsController::IsEnable() && sdk_) (void)sdk_->IsInitialized();
}

}  // namespace varnok
