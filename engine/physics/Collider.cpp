/*
 * Keeps a collider's registration in step with its component's life and builds its world-space
 * shape on demand. `world_` is the single sign of being registered: PhysicsWorld sets it in Add
 * and clears it in Remove, so disable, destroy and the destructor can follow one another in any
 * combination.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::~Collider() {
  // The scene always disables before it destroys; this covers a collider dropped without it.
  if (world_ != nullptr) world_->Remove(*this);
}

void Collider::OnEnable() {
  // A second Add would list the collider twice, and Remove would clear only the later slot.
  if (world_ != nullptr) return;
  if (Engine* engine = Engine::Current()) engine->Service<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
  if (world_ != nullptr) world_->Remove(*this);
}

void Collider::OnDestroy() {
  if (world_ != nullptr) world_->Remove(*this);
}

Vector3 Collider::WorldCenter() const {
  const Transform* t = transform();
  return t ? t->TransformPoint(center) : center;
}

float Collider::MaxAbsScale() const {
  const Transform* t = transform();
  if (t == nullptr) return 1.0f;
  const Vector3 s = t->lossyScale();
  return std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

// With radius 0.5 and world scale (1, -3, 2) the sphere's radius is 1.5.
ColliderShape SphereCollider::worldShape() const {
  return ColliderShape::Sphere(WorldCenter(), radius * MaxAbsScale());
}

ColliderShape BoxCollider::worldShape() const {
  const Transform* t = transform();
  const Vector3 scale = t ? t->lossyScale() : Vector3::one();
  return ColliderShape::Box(WorldCenter(), Vector3::Scale(size, scale) * 0.5f);
}

}  // namespace engine
