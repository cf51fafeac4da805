/*
 * Each update moves the object from its current rotation towards the stored target, so a rotation
 * changed elsewhere in between is picked up.
 */
#include "game/core/TransformRotator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace varnok {

void TransformRotator::SetRotation(engine::Quaternion rotation) {
  oldRotation_ = transform()->rotation();
  newRotation_ = rotation;
  progress_ = 0;
  isRotate_ = true;
}

void TransformRotator::Update() {
  if (!isRotate_) return;
  const float step = speed * engine::Time::deltaTime();
  progress_ += step;
  const engine::Quaternion current = transform()->rotation();
  // q and -q are the same rotation, hence fabs; the cap keeps acos within its domain after
  // rounding.
  const float dot = std::min(std::fabs(engine::Quaternion::Dot(current, newRotation_)), 1.0f);
  if (dot > 0.999999f) {
    transform()->SetRotation(newRotation_);
    return;
  }
  const float angle = 2.0f * std::acos(dot) * engine::Mathf::Rad2Deg;
  // With 90 degrees left and a step of 9, the fraction is 0.1.
  transform()->SetRotation(engine::Quaternion::Slerp(current, newRotation_, std::min(1.0f, step / angle)));
}

}  // namespace varnok
