/*
 * Geometry for spheres and axis-aligned boxes: the factories normalise sizes to be non-negative,
 * and the overlap and ray tests rely on that. Overlap tests compare squared distances or
 * intervals; Raycast picks the sphere or box routine, which writes distance and normal only on a
 * hit.
 */
#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A point inside the box comes back unchanged, giving distance zero. std::clamp needs boxMin <=
// boxMax on each axis.
Vector3 ClosestPointOnBox(Vector3 point, Vector3 boxMin, Vector3 boxMax) {
  return {std::clamp(point.x, boxMin.x, boxMax.x), std::clamp(point.y, boxMin.y, boxMax.y),
          std::clamp(point.z, boxMin.z, boxMax.z)};
}

float Axis(const Vector3& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

// Solves t*t + 2*b*t + c = 0 for the nearer root, which holds only for a direction of length 1.
// From (0, 0, -5) along +z at a unit sphere in the origin: c = 24, b = -5, discriminant 1, so t =
// 4 and the normal is (0, 0, -1).
bool RaySphere(const Ray& ray, Vector3 center, float radius, float maxDistance, float& distance, Vector3& normal) {
  const Vector3 offset = ray.origin - center;
  const float c = offset.sqrMagnitude() - radius * radius;
  if (c < 0) return false;  // starts inside
  const float b = Vector3::Dot(offset, ray.direction);
  if (b > 0 && c > 0) return false;  // outside and pointing away
  const float discriminant = b * b - c;
  if (discriminant < 0) return false;
  const float t = std::max(0.0f, -b - std::sqrt(discriminant));
  if (t > maxDistance) return false;
  distance = t;
  const Vector3 point = ray.GetPoint(t);
  // With radius 0 the hit point is the centre itself and gives no direction, so the normal faces
  // back along the ray.
  normal = radius > 0 ? (point - center).normalized() : -ray.direction;
  return true;
}

// Cuts the ray with the three pairs of parallel faces; it is inside the box between the latest
// entry (tNear) and the earliest exit (tFar). From (-3, 0, 0) along +x at a box from -1 to 1, x
// gives 2 to 4, y and z set no bound, and the hit is at 2 with normal (-1, 0, 0).
bool RayBox(const Ray& ray, Vector3 boxMin, Vector3 boxMax, float maxDistance, float& distance, Vector3& normal) {
  float tNear = -INFINITY;
  float tFar = INFINITY;
  int nearAxis = -1;
  for (int i = 0; i < 3; ++i) {
    const float o = Axis(ray.origin, i);
    const float d = Axis(ray.direction, i);
    const float lo = Axis(boxMin, i);
    const float hi = Axis(boxMax, i);
    if (std::fabs(d) < 1e-12f) {
      if (o < lo || o > hi) return false;  // parallel to this slab and outside it
      continue;
    }
    float t0 = (lo - o) / d;
    float t1 = (hi - o) / d;
    if (t0 > t1) std::swap(t0, t1);
    // Strict, so a ray entering exactly through an edge or corner takes the normal of the first
    // axis in x, y, z order.
    if (t0 > tNear) {
      tNear = t0;
      nearAxis = i;
    }
    tFar = std::min(tFar, t1);
    if (tNear > tFar) return false;
  }
  // Starting inside (strictly, on no face) is no hit, as for spheres.
  if (nearAxis < 0 || tNear < 0 || tNear > maxDistance) return false;
  distance = tNear;
  normal = Vector3::zero();
  const float sign = Axis(ray.direction, nearAxis) > 0 ? -1.0f : 1.0f;
  (nearAxis == 0 ? normal.x : (nearAxis == 1 ? normal.y : normal.z)) = sign;
  return true;
}

}  // namespace

ColliderShape ColliderShape::Sphere(Vector3 center, float radius) {
  ColliderShape s;
  s.kind = Kind::Sphere;
  s.center = center;
  s.radius = std::max(0.0f, radius);
  return s;
}

ColliderShape ColliderShape::Box(Vector3 center, Vector3 halfExtents) {
  ColliderShape s;
  s.kind = Kind::Box;
  s.center = center;
  // A negative scale would otherwise swap min() and max() and break the clamp and interval tests.
  s.halfExtents = {std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)};
  return s;
}

Vector3 ColliderShape::min() const {
  return kind == Kind::Sphere ? center - Vector3(radius, radius, radius) : center - halfExtents;
}

Vector3 ColliderShape::max() const {
  return kind == Kind::Sphere ? center + Vector3(radius, radius, radius) : center + halfExtents;
}

bool ColliderShape::OverlapsSphere(Vector3 sphereCenter, float sphereRadius) const {
  sphereRadius = std::max(0.0f, sphereRadius);
  if (kind == Kind::Sphere) {
    const float reach = radius + sphereRadius;
    return (center - sphereCenter).sqrMagnitude() <= reach * reach;
  }
  const Vector3 closest = ClosestPointOnBox(sphereCenter, min(), max());
  return (closest - sphereCenter).sqrMagnitude() <= sphereRadius * sphereRadius;
}

bool ColliderShape::Overlaps(const ColliderShape& other) const {
  if (other.kind == Kind::Sphere) return OverlapsSphere(other.center, other.radius);
  // The sphere-box test is written from the box's side, so a sphere meeting a box hands itself
  // over.
  if (kind == Kind::Sphere) return other.OverlapsSphere(center, radius);
  const Vector3 a0 = min(), a1 = max(), b0 = other.min(), b1 = other.max();
  return a0.x <= b1.x && b0.x <= a1.x && a0.y <= b1.y && b0.y <= a1.y && a0.z <= b1.z && b0.z <= a1.z;
}

bool ColliderShape::Raycast(const Ray& ray, float maxDistance, float& distance, Vector3& normal) const {
  if (ray.direction.sqrMagnitude() < 0.5f) return false;  // a zero direction points nowhere
  if (kind == Kind::Sphere) return RaySphere(ray, center, radius, maxDistance, distance, normal);
  return RayBox(ray, min(), max(), maxDistance, distance, normal);
}

}  // namespace engine
