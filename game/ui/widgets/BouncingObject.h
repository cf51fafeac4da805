#pragma once
// A scale bounce on demand: the object's scale runs towards its start scale plus `_delta`
// shaped by a curve, so a curve that starts and ends at 0 pops the object and brings it
// back. A new bounce cancels the one running and starts again from the start scale.
#include <functional>

#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"

namespace varnok {

class BouncingObject : public engine::Component {
 public:
  engine::Vector3 _delta;
  engine::AnimationCurve _curve = engine::AnimationCurve::Linear(0, 0, 1, 0);
  engine::AnimationCurve _curve2 = engine::AnimationCurve::Linear(0, 0, 1, 0);
  float _time = 0;
  int _repeatCount = 1;

  float Time() const { return _time; }
  engine::Vector3 StartScale() const { return _startScale; }

  // `_repeatCount` plays of `_curve`, in real time when asked (runs while paused).
  void Bounce(bool ignoreTimeScale);
  // One play of `_curve2` in game time, then `onComplete`.
  void Bounce2(std::function<void()> onComplete);
  // Cancels the object's tweens and puts the start scale back.
  void Clear();

 protected:
  void Awake() override;

 private:
  engine::Vector3 _startScale = engine::Vector3::one();
};

}  // namespace varnok
