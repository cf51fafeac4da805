#pragma once
// The shared pace of reward reveals: how long before the first icon, how long one icon
// grows in, and how far apart icons start. The wave-cleared and battle summary popups
// read it; the reward popups carry their own copies of the same defaults.
#include <memory>

#include "engine/math/AnimationCurve.h"

namespace varnok {

struct RewardConfig {
  engine::AnimationCurve AnimIconCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  float AnimIconDelay = 0.5f;  // seconds
  float AnimIconTime = 0.5f;
  float AnimIconWait = 0.25f;

  // The settings' reward configuration; the defaults when the settings hold none.
  static std::shared_ptr<const RewardConfig> Current();
};

}  // namespace varnok
