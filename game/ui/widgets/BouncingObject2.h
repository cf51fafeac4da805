#pragma once
// An endless idle pulse: whenever the object is switched on its scale loops towards its
// start scale times `_delta`, each object with its own random length and start delay so a
// row of badges does not pulse in step.
#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "game/core/MinMaxValue.h"

namespace varnok {

class BouncingObject2 : public engine::Component {
 public:
  float _delta = 1;
  engine::AnimationCurve _curve = engine::AnimationCurve::Linear(0, 0, 1, 0);
  MinMaxValue<float> _time{1, 1};
  MinMaxValue<float> _delay{0, 0};

  // Cancels the object's tweens and puts the start scale back.
  void Clear();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Vector3 _startScale = engine::Vector3::one();
};

}  // namespace varnok
