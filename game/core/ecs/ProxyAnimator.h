#pragma once
// Trigger helpers for animators driven from the world: set some triggers and clear every
// other one, so a stale trigger never fires a transition later. Other parameters stay.
#include <string>
#include <vector>

namespace engine {
class Animator;
}

namespace varnok {

struct ProxyAnimator {
  static void SetTriggerAndResetOtherTriggers(engine::Animator& animator, const std::string& name);
  static void SetTriggerAndResetOtherTriggers(engine::Animator& animator, const std::vector<std::string>& names);
};

}  // namespace varnok
