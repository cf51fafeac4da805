/*
 * Evaluates the condition once and applies that one answer to each listed object, skipping
 * references that are gone.
 */
#include "game/shop/frame/ConditionVisibleCheck.h"

#include "game/core/Condition.h"

namespace varnok {

void ConditionVisibleCheck::Check() const {
  const bool done = condition == nullptr || condition->IsDone();
  for (const auto& object : objects)
    if (engine::GameObject* o = object.get()) o->SetActive(done);
}

}  // namespace varnok
