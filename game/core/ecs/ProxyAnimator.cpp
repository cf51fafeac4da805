/*
 * Fires the named triggers on an animator after resetting all of them; a single name goes through
 * the list version.
 */
#include "game/core/ecs/ProxyAnimator.h"

#include "engine/anim/Animator.h"

namespace varnok {

void ProxyAnimator::SetTriggerAndResetOtherTriggers(engine::Animator& animator, const std::string& name) {
  SetTriggerAndResetOtherTriggers(animator, std::vector<std::string>{name});
}

void ProxyAnimator::SetTriggerAndResetOtherTriggers(engine::Animator& animator, const std::vector<std::string>& names) {
  // The reset must come first, or it would clear the triggers just set.
  animator.ResetAllTriggers();
  for (const std::string& name : names) animator.SetTrigger(name);
}

}  // namespace varnok
