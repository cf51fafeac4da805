#pragma once
// Turns its object towards a target rotation at a fixed angular speed on game time, and
// keeps holding the target once there until told to stop.
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"

namespace varnok {

class TransformRotator : public engine::Component {
 public:
  float speed = 0;  // degrees per second

  void SetSpeed(float value) { speed = value; }
  void SetRotation(engine::Quaternion rotation);
  void EndRotation() { isRotate_ = false; }
  bool IsRotate() const { return isRotate_; }

  void Update() override;

 private:
  bool isRotate_ = false;
  engine::Quaternion oldRotation_;
  engine::Quaternion newRotation_;
  float progress_ = 0;
};

}  // namespace varnok
