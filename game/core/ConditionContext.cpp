#include "game/core/ConditionContext.h"

#include "game/core/Facade.h"
#include "game/core/PlayerHolder.h"

namespace varnok {

namespace {

const ConditionContext*& Installed() {
  static const ConditionContext* installed = nullptr;
  return installed;
}

}  // namespace

const GameState& ConditionContext::State() const { return Facade::State(); }

CurrencyHolder& ConditionContext::PlayerWallet() const { return PlayerHolder::Instance().CurrencyHolder(); }

const ConditionContext& ConditionContext::Current() {
  static const ConditionContext fallback;
  const ConditionContext* installed = Installed();
  return installed != nullptr ? *installed : fallback;
}

void ConditionContext::SetCurrent(const ConditionContext* context) { Installed() = context; }

}  // namespace varnok
