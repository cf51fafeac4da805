/*
 * Finds states and clips by exact name with a linear scan; the first match wins and an unknown
 * name gives null.
 */
#include "engine/anim/AnimatorController.h"

namespace engine {

const AnimatorState* AnimatorController::FindState(const std::string& name) const {
  for (const AnimatorState& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

const AnimationClip* AnimatorController::FindClip(const std::string& name) const {
  for (const AnimationClip& c : clips)
    if (c.name == name) return &c;
  return nullptr;
}

}  // namespace engine
