#pragma once
// The analytics providers of one run of the game and the events waiting for them. Every
// analytics controller of the run shares them (a later copy of the controller finds the
// providers already there); each engine has its own, so a new game starts with none.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "game/services/IAnalyticProvider.h"

namespace varnok {

class AnalyticsHub final : public engine::EngineService {
 public:
  struct DelayedEvent {
    std::string name;
    AnalyticsData data;
  };

  explicit AnalyticsHub(engine::Engine&) {}

  // The hub of the current engine; null when there is no engine.
  static AnalyticsHub* Get();

  // To every provider in installation order; queued while there is none.
  void Send(const std::string& eventName, const AnalyticsData& data, int importanceCode);
  void SetUserProperty(const std::string& name, const AnalyticsValue& value);
  void OnApplicationPause(bool pauseStatus);

  void Install(std::unique_ptr<IAnalyticProvider> provider) { providers_.push_back(std::move(provider)); }
  // Hands the queued events over and empties the queue.
  std::vector<DelayedEvent> TakeDelayed() { return std::exchange(delayedData_, {}); }

  const std::vector<std::unique_ptr<IAnalyticProvider>>& providers() const { return providers_; }
  const std::vector<DelayedEvent>& delayedData() const { return delayedData_; }

 private:
  std::vector<std::unique_ptr<IAnalyticProvider>> providers_;
  std::vector<DelayedEvent> delayedData_;
};

}  // namespace varnok
