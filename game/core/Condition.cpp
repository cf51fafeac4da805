/*
 * Tests saved progress, purchases, wallet and hero through the context passed in. Numeric
 * conditions give Helper::Compare the current value first and the configured one second, so Less
 * means "current is below configured". The combining conditions hand the same context down to
 * their members, so a whole tree is judged against one source. Where the context has no answer,
 * such as no hero or no shop panel, the condition is not met.
 */
#include "game/core/Condition.h"

#include "engine/log/Log.h"
#include "game/core/CurrencyHolder.h"
#include "game/core/GameState.h"
#include "game/core/HelperCompare.h"
#include "game/core/PurchaseAsset.h"

namespace varnok {

bool Condition_AllSessionsCount::Evaluate(const ConditionContext& context) const {
  return Helper::Compare(sign, context.State().PlayerState.SessionsCount, count);
}

bool Condition_LoseSessionsCount::Evaluate(const ConditionContext& context) const {
  return Helper::Compare(sign, context.State().PlayerState.LoseSessionsCount, count);
}

bool Condition_LevelAttemptCount::Evaluate(const ConditionContext& context) const {
  return Helper::Compare(sign, context.State().PlayerState.LevelAttemptCount, count);
}

bool Condition_PlayerHp::Evaluate(const ConditionContext& context) const {
  const std::optional<float> hp = context.HeroHpPercent();
  // The presence test comes first: without a hero there is no value to read, and even NotEqual is
  // not met.
  return hp.has_value() && Helper::Compare(sign, *hp, percent);
}

bool Condition_LevelComplete::Evaluate(const ConditionContext& context) const {
  // The comparison is strict: with a saved Level of 5, level 4 is complete and level 5 is not.
  return level < context.State().LevelsState.Level;
}

bool Condition_CurrentLevel::Evaluate(const ConditionContext& context) const {
  return context.State().LevelsState.Level == level;
}

bool Condition_IsPurchased::Evaluate(const ConditionContext& context) const {
  return purchaseAsset != nullptr && purchaseAsset->IsPurchased(context.State());
}

bool Condition_AnyChapterPackBuyed::Evaluate(const ConditionContext& context) const {
  return !context.State().ShopState.ChapterPacksSold.empty();
}

bool Condition_AnyChapterPackAvail::Evaluate(const ConditionContext& context) const {
  return context.AnyChapterPackAvailable().value_or(false);
}

bool Condition_IsAnyKeyGained::Evaluate(const ConditionContext& context) const {
  return context.State().ShopState.AnyKeyGained;
}

bool Condition_IsAnyItemAvail::Evaluate(const ConditionContext& context) const {
  return !context.State().PlayerState.ItemStates.empty();
}

bool Condition_IsHeroNotUnlocked::Evaluate(const ConditionContext& context) const {
  const std::optional<bool> open = context.IsHeroOpen(heroIndex);
  const CurrencyItemsData* price = context.HeroPrice(heroIndex);
  // Both answers are checked before either is dereferenced below.
  if (!open.has_value() || price == nullptr) {
    engine::LogError("Condition_IsHeroNotUnlocked: no hero at index {}", heroIndex);
    return false;
  }
  // A locked hero the wallet can already pay for gives false, as does an open one.
  return !*open && !context.PlayerWallet().HasEnough(*price);
}

namespace {
// Loading rejects absent members; should one be built in code, it counts as met, as an
// absent condition does everywhere.
bool IsSafeDone(const std::shared_ptr<Condition>& condition, const ConditionContext& context) {
  return condition == nullptr || condition->IsDone(context);
}
}  // namespace

bool Condition_Or::Evaluate(const ConditionContext& context) const {
  // A null member counts as met, so it alone makes the whole Or true.
  for (const auto& member : conditions)
    if (IsSafeDone(member, context)) return true;
  return false;
}

bool Condition_And::Evaluate(const ConditionContext& context) const {
  for (const auto& member : conditions)
    if (!IsSafeDone(member, context)) return false;
  return true;
}

// A null condition counts as met, so its negation is false.
bool Condition_Not::Evaluate(const ConditionContext& context) const { return !IsSafeDone(condition, context); }

}  // namespace varnok
