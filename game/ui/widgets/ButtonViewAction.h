#pragma once
// What a CustomButton plays when pressed: each configured action data makes one action at
// the button's creation, and the button plays them in order on every click.
#include <memory>

#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"

namespace engine {
class Transform;
}

namespace varnok {

class ButtonViewAction {
 public:
  virtual ~ButtonViewAction() = default;
  virtual void Play() = 0;
};

class ButtonViewActionData {
 public:
  virtual ~ButtonViewActionData() = default;
  virtual std::unique_ptr<ButtonViewAction> Create() const = 0;
};

// Scales an object to `To` and back to where it was, or loops the scale.
class ScaleUpData : public ButtonViewActionData {
 public:
  engine::Ref<engine::Transform> object;
  engine::Vector3 To = engine::Vector3::one();
  engine::AnimationCurve Curve = engine::AnimationCurve::Linear(0, 0, 1, 0);
  float Time = 0;
  bool IsLoop = false;

  std::unique_ptr<ButtonViewAction> Create() const override;
};

class ScaleUpAction : public ButtonViewAction {
 public:
  // Remembers the object's scale now, to return to it.
  explicit ScaleUpAction(const ScaleUpData& data);
  void Play() override;

 private:
  ScaleUpData _data;
  engine::Ref<engine::Transform> _transform;
  engine::Vector3 _startScale = engine::Vector3::one();
};

}  // namespace varnok
