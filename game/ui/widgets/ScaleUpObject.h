#pragma once
// A scale from `_from` to `_to` along a curve, once or looping, started at the first frame
// when `playOnAwake` (the lobby plays it on the selected tab).
#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"

namespace varnok {

class ScaleUpObject : public engine::Component {
 public:
  bool playOnAwake = false;
  bool loop = false;
  engine::Vector3 _from = engine::Vector3::one();
  engine::Vector3 _to = engine::Vector3::one();
  engine::AnimationCurve _curve = engine::AnimationCurve::Linear(0, 0, 1, 0);
  float _time = 0;

  void ScaleUp();
  // Cancels the object's tweens where they are.
  void Clear();

 protected:
  void Start() override;
};

}  // namespace varnok
