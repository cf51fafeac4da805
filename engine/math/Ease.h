#pragma once
// The standard easing shapes (Robert Penner's) that tweens pick by name in the assets.
// Every shape maps 0 to exactly 0 and 1 to exactly 1; input outside 0..1 is clamped.
#include <string_view>

namespace engine {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InExpo, OutExpo, InOutExpo,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

float Evaluate(Ease ease, float t);

// Names are the enumerators' own ("InOutQuad"), matched exactly.
bool EaseFromName(std::string_view name, Ease& out);
std::string_view EaseName(Ease ease);

}  // namespace engine
