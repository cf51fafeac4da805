#pragma once
// A half-line from an origin along a unit direction, as cast from the camera through a
// screen point or by the physics stand-ins.
#include "engine/math/Vector.h"

namespace engine {

struct Ray {
  Vector3 origin;
  Vector3 direction = Vector3::forward();

  constexpr Ray() = default;
  // The direction is normalised, so distances along the ray are world distances.
  Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(direction_.normalized()) {}

  constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
