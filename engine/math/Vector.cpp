#include "engine/math/Vector.h"

#include "engine/math/Mathf.h"

namespace engine {

// Angles come from atan2(|a x b|, a . b) rather than acos of the normalised dot: acos loses
// most of its precision near 0 and 180 degrees, and atan2(0, 0) is a clean 0 for zero input.

float Vector2::Angle(Vector2 from, Vector2 to) {
  return std::fabs(SignedAngle(from, to));
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
  const float cross = from.x * to.y - from.y * to.x;
  return std::atan2(cross, Dot(from, to)) * Mathf::Rad2Deg;
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
  if (v.sqrMagnitude() > maxLength * maxLength) return v.normalized() * maxLength;
  return v;
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
  const Vector2 d = target - current;
  const float m = d.magnitude();
  if (m <= maxDelta || m < 1e-7f) return target;
  return current + d / m * maxDelta;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
  return std::atan2(Cross(from, to).magnitude(), Dot(from, to)) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
  const float sqr = onNormal.sqrMagnitude();
  if (sqr < 1e-15f) return zero();
  return onNormal * (Dot(v, onNormal) / sqr);
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
  const float sqr = planeNormal.sqrMagnitude();
  if (sqr < 1e-15f) return v;
  return v - planeNormal * (Dot(v, planeNormal) / sqr);
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
  if (v.sqrMagnitude() > maxLength * maxLength) return v.normalized() * maxLength;
  return v;
}

Vector3 Vector3::AnyPerpendicular(Vector3 dir) {
  Vector3 axis = up() - dir * Dot(up(), dir);
  if (axis.sqrMagnitude() < 1e-6f) axis = right() - dir * Dot(right(), dir);
  return axis.normalized();
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
  const float currentMag = current.magnitude();
  const float targetMag = target.magnitude();
  // Without a direction at one end there is nothing to turn; only the length can move.
  if (currentMag < 1e-5f || targetMag < 1e-5f) return MoveTowards(current, target, maxMagnitudeDelta);

  const Vector3 from = current / currentMag;
  const Vector3 to = target / targetMag;
  const float newMag = Mathf::MoveTowards(currentMag, targetMag, maxMagnitudeDelta);
  const float angle = std::atan2(Cross(from, to).magnitude(), Dot(from, to));
  if (angle <= maxRadiansDelta) return to * newMag;

  // Opposite directions leave the turning axis open; pick one that keeps ground-plane
  // vectors on the ground.
  Vector3 axis = Cross(from, to);
  axis = axis.sqrMagnitude() > 1e-12f ? axis.normalized() : AnyPerpendicular(from);
  // The unit direction at right angles to `from` in the plane of the turn, made exactly
  // perpendicular so the turn is by the requested angle even for nearly opposite input.
  const Vector3 side = Cross(axis, from).normalized();
  const Vector3 turned = from * std::cos(maxRadiansDelta) + side * std::sin(maxRadiansDelta);
  return turned.normalized() * newMag;
}

}  // namespace engine
