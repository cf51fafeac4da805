#pragma once
// The animated multiplier badge of the level-won popup: over one second of game time its
// alpha and scale follow two curves.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"

namespace engine {
class CanvasGroup;
}  // namespace engine

namespace varnok {

class AdsMultiplierImage : public engine::Component {
 public:
  static constexpr float kTime = 1;  // seconds of game time

  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::AnimationCurve _alphaCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::AnimationCurve _scaleCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);

  // The animation; the caller hosts it.
  engine::Routine AnimateCrt();
  // Invisible and shrunk to nothing.
  void Clear();

 private:
  void Apply(float alpha, float scale);
};

}  // namespace varnok
