#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Rotation with the given orthonormal basis as the images of +x, +y, +z (Shepperd's
// method: take the square root of the largest diagonal term, which is never near zero).
Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
  const float m00 = r.x, m10 = r.y, m20 = r.z;
  const float m01 = u.x, m11 = u.y, m21 = u.z;
  const float m02 = f.x, m12 = f.y, m22 = f.z;
  const float trace = m00 + m11 + m22;
  Quaternion q;
  if (trace > 0) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, s / 4};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {s / 4, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, s / 4, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, s / 4, (m10 - m01) / s};
  }
  return q.normalized();
}

float WrapDegrees(double degrees) {
  double d = std::fmod(degrees, 360.0);
  if (d < 0) d += 360.0;
  const float f = static_cast<float>(d);
  return f >= 360.0f ? 0.0f : f;
}

}  // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
  const float hx = xDegrees * Mathf::Deg2Rad * 0.5f;
  const float hy = yDegrees * Mathf::Deg2Rad * 0.5f;
  const float hz = zDegrees * Mathf::Deg2Rad * 0.5f;
  const Quaternion qx{std::sin(hx), 0, 0, std::cos(hx)};
  const Quaternion qy{0, std::sin(hy), 0, std::cos(hy)};
  const Quaternion qz{0, 0, std::sin(hz), std::cos(hz)};
  return qy * qx * qz;
}

Vector3 Quaternion::eulerAngles() const {
  const Quaternion q = normalized();
  // Terms of the rotation matrix R = Ry * Rx * Rz, in double so nothing is lost to the
  // subtractions near gimbal lock.
  const double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
  const double r00 = 1 - 2 * (qy * qy + qz * qz), r01 = 2 * (qx * qy - qw * qz);
  const double r02 = 2 * (qx * qz + qw * qy), r12 = 2 * (qy * qz - qw * qx);
  const double r20 = 2 * (qx * qz - qw * qy), r21 = 2 * (qy * qz + qw * qx);
  const double r22 = 1 - 2 * (qx * qx + qy * qy);

  const double sinX = -r12;
  const double cosX = std::sqrt(r02 * r02 + r22 * r22);
  const double pitch = std::atan2(sinX, cosX);
  double yaw = 0, roll = 0;
  if (cosX > 1e-6) {
    yaw = std::atan2(r02, r22);
    // Roll from what is left once yaw is undone (the first row of Ry^T * R is that of
    // Rx * Rz, which is Rz's). Reading it from R's middle row instead would divide by
    // cos(pitch) and go badly wrong close to +-90.
    const double cy = std::cos(yaw), sy = std::sin(yaw);
    roll = std::atan2(sy * r21 - cy * r01, cy * r00 - sy * r20);
  } else {
    // Pitch of +-90: yaw and roll turn about the same axis, so only their sum (or
    // difference) is defined. Give it all to yaw.
    yaw = sinX > 0 ? std::atan2(r01, r00) : std::atan2(-r01, r00);
  }
  const double toDeg = 180.0 / 3.14159265358979323846;
  return {WrapDegrees(pitch * toDeg), WrapDegrees(yaw * toDeg), WrapDegrees(roll * toDeg)};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  const Vector3 n = axis.normalized();
  if (n == Vector3::zero()) return identity();
  const float half = degrees * Mathf::Deg2Rad * 0.5f;
  const float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  const Vector3 f = forward.normalized();
  if (f == Vector3::zero()) return identity();
  Vector3 r = Vector3::Cross(up, f).normalized();
  if (r == Vector3::zero()) {
    // Up gives no hint (zero, or along forward). Keep the world's +x as the right axis,
    // which makes a camera looking straight down see +z as its up.
    r = Vector3::ProjectOnPlane(Vector3::right(), f).normalized();
    if (r == Vector3::zero()) r = Vector3::Cross(Vector3::up(), f).normalized();
  }
  const Vector3 u = Vector3::Cross(f, r);
  return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  const Vector3 f = from.normalized();
  const Vector3 t = to.normalized();
  if (f == Vector3::zero() || t == Vector3::zero()) return identity();
  // The half-way vector gives the half-angle directly, without acos.
  const Vector3 h = f + t;
  if (h.sqrMagnitude() < 1e-10f) {
    const Vector3 axis = Vector3::AnyPerpendicular(f);
    return {axis.x, axis.y, axis.z, 0};
  }
  const Vector3 half = h.normalized();
  const Vector3 c = Vector3::Cross(f, half);
  return Quaternion{c.x, c.y, c.z, Vector3::Dot(f, half)}.normalized();
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  return SlerpUnitUnclamped(a.normalized(), b.normalized(), t);
}

Quaternion Quaternion::SlerpUnitUnclamped(Quaternion a, Quaternion b, float t) {
  float d = Dot(a, b);
  if (d < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  float wa, wb;
  if (d > 0.9995f) {
    // Nearly the same rotation: sin(theta) is too small to divide by.
    wa = 1.0f - t;
    wb = t;
  } else {
    const float theta = std::acos(d);
    const float sinTheta = std::sin(theta);
    wa = std::sin((1.0f - t) * theta) / sinTheta;
    wb = std::sin(t * theta) / sinTheta;
  }
  return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb,
                    a.w * wa + b.w * wb}
      .normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  a = a.normalized();
  b = b.normalized();
  const float sign = Dot(a, b) < 0 ? -1.0f : 1.0f;
  const float wa = 1.0f - t, wb = t * sign;
  return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb,
                    a.w * wa + b.w * wb}
      .normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
  const float angle = Angle(from, to);
  if (angle <= maxDegrees || angle == 0.0f) return to.IsZero() ? identity() : to;
  return SlerpUnclamped(from, to, maxDegrees / angle);
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  const Quaternion d = a.normalized().Inverse() * b.normalized();
  const float v = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  return 2.0f * std::atan2(v, std::fabs(d.w)) * Mathf::Rad2Deg;
}

}  // namespace engine
