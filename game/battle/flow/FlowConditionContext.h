#pragma once
// What conditions read of the running game beyond the saved state: the hero of the battle
// (its health and its damage events) and the hero list of the settings. The game-flow
// manager installs it while it lives.
#include "game/core/ConditionContext.h"

namespace varnok {

class FlowConditionContext : public ConditionContext {
 public:
  std::optional<float> HeroHpPercent() const override;
  std::optional<bool> IsHeroOpen(int heroIndex) const override;
  const CurrencyItemsData* HeroPrice(int heroIndex) const override;
  engine::Subscription SubscribeHero(HeroSignal signal, std::function<void()> handler) const override;
};

}  // namespace varnok
