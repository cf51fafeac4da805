#pragma once
// Unit quaternions for rotations. The all-zero quaternion is treated as identity, so a
// rotation read from an unset field never produces NaN. Angles are in degrees. Euler angles
// apply z, then x, then y (roll, pitch, yaw): Euler(x, y, z) = Y * X * Z.
#include "engine/math/Vector.h"

namespace engine {

struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
  constexpr bool operator==(const Quaternion&) const = default;
  constexpr bool IsZero() const { return x == 0 && y == 0 && z == 0 && w == 0; }

  constexpr Quaternion operator*(Quaternion b) const {
    const Quaternion a = IsZero() ? identity() : *this;
    if (b.IsZero()) b = identity();
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }

  constexpr Vector3 operator*(Vector3 v) const {
    const Quaternion q = IsZero() ? identity() : *this;
    // v' = v + 2w(u x v) + 2u x (u x v)
    const Vector3 u{q.x, q.y, q.z};
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
  }

  constexpr Quaternion Inverse() const {
    if (IsZero()) return identity();
    const float n = x * x + y * y + z * z + w * w;
    return {-x / n, -y / n, -z / n, w / n};
  }
  static constexpr Quaternion Inverse(Quaternion q) { return q.Inverse(); }

  // Unit length; the zero quaternion (and anything too short to normalise) gives identity.
  // Inline: rotations are normalised several times a step in tight loops.
  Quaternion normalized() const {
    const float n = std::sqrt(Dot(*this, *this));
    if (!(n > 1e-6f)) return identity();
    return {x / n, y / n, z / n, w / n};
  }
  static Quaternion Normalize(Quaternion q) { return q.normalized(); }
  static constexpr float Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }

  static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
  static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
  // The Euler angles of this rotation, each in [0, 360). At gimbal lock (pitch of +-90) the
  // roll is reported as 0 and the yaw carries the whole turn.
  Vector3 eulerAngles() const;

  // A turn of `degrees` about `axis` (right-handed about the axis as given); identity for a
  // zero axis.
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  // The rotation whose forward (+z) points along `forward` and whose up is as close to `up`
  // as it can be. Zero forward gives identity; forward along up keeps +x as the right axis.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
  // The shortest rotation taking direction `from` onto direction `to`.
  static Quaternion FromToRotation(Vector3 from, Vector3 to);

  // Spherical interpolation on the shorter arc; Slerp clamps t to 0..1.
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  // SlerpUnclamped of rotations already normalised (by normalized()), for a caller that
  // keeps them normalised between steps: the same result without normalising them again.
  static Quaternion SlerpUnitUnclamped(Quaternion a, Quaternion b, float t);
  // Normalised linear interpolation on the shorter arc, t clamped: cheaper, uneven speed.
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  // Turns `from` towards `to` by at most maxDegrees, never past `to`.
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
  // The angle in degrees of the turn between two rotations, 0..180.
  static float Angle(Quaternion a, Quaternion b);
};

}  // namespace engine
