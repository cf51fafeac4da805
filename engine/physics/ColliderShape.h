#pragma once
// A collider's volume in world space, worked out once per check or query: a sphere, or a
// box whose faces are aligned with the world axes. The overlap and ray tests between
// volumes live here so the colliders themselves only say where they are.
#include "engine/math/Ray.h"
#include "engine/math/Vector.h"

namespace engine {

struct ColliderShape {
  enum class Kind { Sphere, Box };

  Kind kind = Kind::Sphere;
  Vector3 center;
  float radius = 0;     // a sphere's
  Vector3 halfExtents;  // a box's, along the world axes

  static ColliderShape Sphere(Vector3 center, float radius);
  static ColliderShape Box(Vector3 center, Vector3 halfExtents);

  // The world-aligned box around the volume, for the broad phase.
  Vector3 min() const;
  Vector3 max() const;

  // Touching counts as overlapping, so two colliders of zero size at one point meet.
  bool Overlaps(const ColliderShape& other) const;
  bool OverlapsSphere(Vector3 sphereCenter, float sphereRadius) const;

  // Where the ray first enters the volume, within maxDistance. A ray that starts inside
  // the volume does not hit it: a cast from within a trigger zone sees what lies beyond.
  bool Raycast(const Ray& ray, float maxDistance, float& distance, Vector3& normal) const;
};

}  // namespace engine
