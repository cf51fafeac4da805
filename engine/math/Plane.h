#pragma once
// An infinite plane: the points p with Dot(normal, p) + distance == 0. The normal's side is
// the positive side; the camera's view volume is six of these facing inwards.
#include <cmath>

#include "engine/math/Ray.h"
#include "engine/math/Vector.h"

namespace engine {

struct Plane {
  Vector3 normal = Vector3::up();
  float distance = 0;

  constexpr Plane() = default;
  // A zero normal leaves the plane's normal zero: every point is then on it, none beside.
  Plane(Vector3 inNormal, float d) : normal(inNormal.normalized()), distance(d) {}
  Plane(Vector3 inNormal, Vector3 inPoint)
      : normal(inNormal.normalized()), distance(-Vector3::Dot(normal, inPoint)) {}

  constexpr float GetDistanceToPoint(Vector3 point) const {
    return Vector3::Dot(normal, point) + distance;
  }
  // True on the side the normal points to.
  constexpr bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0; }
  constexpr Vector3 ClosestPointOnPlane(Vector3 point) const {
    return point - normal * GetDistanceToPoint(point);
  }

  // Where the ray meets the plane: `enter` is the distance along the ray. False when the
  // ray runs parallel (enter = 0) or the plane lies behind its origin (enter < 0).
  bool Raycast(const Ray& ray, float& enter) const {
    const float along = Vector3::Dot(ray.direction, normal);
    const float toPlane = -GetDistanceToPoint(ray.origin);
    if (std::fabs(along) < 1e-7f) {
      enter = 0;
      return false;
    }
    enter = toPlane / along;
    return enter > 0;
  }
};

}  // namespace engine
