#include "game/core/Trigger.h"

namespace varnok {

void HeroTrigger::Subscribe(const ConditionContext& context) {
  engine::Subscription subscription =
      context.SubscribeHero(signal_, [this] { OnTrigger.Invoke(TriggerInfo{}); });
  if (subscription.active()) subscriptions_.emplace_back(std::move(subscription));
}

void HeroTrigger::Unsubscribe(const ConditionContext&) {
  // Handlers on a hero that is gone have already gone with its events.
  std::erase_if(subscriptions_, [](const engine::ScopedSubscription& s) { return !s.active(); });
  if (!subscriptions_.empty()) subscriptions_.pop_back();
}

}  // namespace varnok
