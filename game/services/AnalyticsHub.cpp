#include "game/services/AnalyticsHub.h"

#include "engine/core/SafeCall.h"

namespace varnok {

AnalyticsHub* AnalyticsHub::Get() {
  engine::Engine* engine = engine::Engine::Current();
  return engine != nullptr ? &engine->Service<AnalyticsHub>() : nullptr;
}

namespace {
// A failing service must not keep the event from the others, nor reach the game, whose
// callers never expect an error from analytics.
template <class F>
void EachProvider(const std::vector<std::unique_ptr<IAnalyticProvider>>& providers, F&& fn) {
  for (size_t i = 0; i < providers.size(); ++i)
    engine::SafeCall([] { return std::string("an analytics provider"); }, [&] { fn(*providers[i]); });
}
}  // namespace

void AnalyticsHub::Send(const std::string& eventName, const AnalyticsData& data, int importanceCode) {
  if (providers_.empty()) {
    delayedData_.push_back({eventName, data});
    return;
  }
  EachProvider(providers_, [&](IAnalyticProvider& p) { p.Send(eventName, data, importanceCode); });
}

void AnalyticsHub::SetUserProperty(const std::string& name, const AnalyticsValue& value) {
  EachProvider(providers_, [&](IAnalyticProvider& p) { p.SetUserProperty(name, value); });
}

void AnalyticsHub::OnApplicationPause(bool pauseStatus) {
  EachProvider(providers_, [&](IAnalyticProvider& p) { p.OnApplicationPause(pauseStatus); });
}

}  // namespace varnok
