/*
 * Turns a progress value into an eased one and converts shapes to and from their text names.
 * Evaluate settles both ends itself and passes only values strictly between 0 and 1 to Inner,
 * which picks the formula. The name lookups share one table whose index is the enumerator's value,
 * so neither keeps any other state.
 */
#include "engine/math/Ease.h"

#include <array>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

// The order must follow the enumerators, because an index is cast straight to Ease and back. The
// assertion below catches a wrong count but not two swapped names.
constexpr std::array<std::string_view, 25> kNames = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InExpo", "OutExpo", "InOutExpo",
    "InBack", "OutBack", "InOutBack",
    "InElastic", "OutElastic", "InOutElastic",
    "InBounce", "OutBounce", "InOutBounce",
};
static_assert(kNames.size() == static_cast<size_t>(Ease::InOutBounce) + 1);

// Overshoot of the Back shapes (about 10%), and its scaled form for the two-sided one.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
// Radians per unit of the scaled time: with t * 10 one wave spans 0.3 of the tween, and with 20 *
// t the two-sided constant gives 0.225.
constexpr float kElasticPeriod = 2 * Mathf::kPI / 3;
constexpr float kElasticInOutPeriod = 2 * Mathf::kPI / 4.5f;

float Pow2(float e) { return std::exp2(e); }

// Four parabolas with the same curvature, each shifted to its own low point. As n equals d * d,
// neighbouring arcs meet at 1: at t = 2 / d the second gives 0.25 + 0.75.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// t strictly inside (0, 1).
float Inner(Ease ease, float t) {
  const float u = 1 - t;  // time left, for the Out shapes
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * Mathf::kPI / 2);
    case Ease::OutSine: return std::sin(t * Mathf::kPI / 2);
    case Ease::InOutSine: return -(std::cos(Mathf::kPI * t) - 1) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - u * u;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - u * u * u;
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: return 1 - u * u * u * u;
    case Ease::InOutQuart: return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
    case Ease::InExpo: return Pow2(10 * t - 10);
    case Ease::OutExpo: return 1 - Pow2(-10 * t);
    case Ease::InOutExpo: return t < 0.5f ? Pow2(20 * t - 10) / 2 : (2 - Pow2(-20 * t + 10)) / 2;
    // Goes negative before rising, about -0.088 at t = 0.5, so callers must accept results outside
    // 0..1.
    case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: return 1 - (kBack + 1) * u * u * u + kBack * u * u;
    case Ease::InOutBack:
      return t < 0.5f
                 ? (std::pow(2 * t, 2.0f) * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                 : (std::pow(2 * t - 2, 2.0f) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
    case Ease::InElastic: return -Pow2(10 * t - 10) * std::sin((t * 10 - 10.75f) * kElasticPeriod);
    case Ease::OutElastic: return Pow2(-10 * t) * std::sin((t * 10 - 0.75f) * kElasticPeriod) + 1;
    case Ease::InOutElastic:
      return t < 0.5f ? -(Pow2(20 * t - 10) * std::sin((20 * t - 11.125f) * kElasticInOutPeriod)) / 2
                      : (Pow2(-20 * t + 10) * std::sin((20 * t - 11.125f) * kElasticInOutPeriod)) / 2 + 1;
    // The In form is the Out curve turned half round, hence the time left as input.
    case Ease::InBounce: return 1 - OutBounce(u);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  // Reached only by a value that matches no enumerator, which then eases linearly.
  return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  // The formulas miss the ends by a rounding error or, for Expo and Elastic, by 2^-10;
  // tweens must land exactly, so the ends are fixed here. NaN reads as the start.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  return Inner(ease, t);
}

// An unknown name leaves `out` untouched.
bool EaseFromName(std::string_view name, Ease& out) {
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) {
      out = static_cast<Ease>(i);
      return true;
    }
  }
  return false;
}

std::string_view EaseName(Ease ease) {
  const auto i = static_cast<size_t>(ease);
  // A negative value becomes huge as size_t, so this one comparison rejects both directions and
  // yields an empty view.
  return i < kNames.size() ? kNames[i] : std::string_view{};
}

}  // namespace engine
