#pragma once
// A collision volume attached to a scene object. While enabled on an active object it is
// registered with the engine's physics world, which reports trigger overlaps and answers
// ray casts and overlap queries against it. Layer and trigger flag come from here and the
// object; the volume's shape from the subclass.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class PhysicsWorld;

class Collider : public Component {
 public:
  ~Collider() override;

  // A trigger reports overlaps (OnTriggerEnter) and never blocks anything; two
  // non-triggers report nothing, as there is no rigid-body simulation here.
  bool isTrigger = false;
  // Offset of the volume's centre in the object's local space.
  Vector3 center;

  // The volume in world space now, from the object's position, rotation and scale.
  virtual ColliderShape worldShape() const = 0;
  Vector3 boundsMin() const { return worldShape().min(); }
  Vector3 boundsMax() const { return worldShape().max(); }

  // Registered with a physics world: enabled, on an active object, not destroyed.
  bool registered() const { return world_ != nullptr; }

  // Subclasses overriding these must call them: they keep the world's list exact.
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  Vector3 WorldCenter() const;
  // The largest absolute component of the object's world scale.
  float MaxAbsScale() const;

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;
  size_t worldIndex_ = 0;
  // Fresh on every registration, so a collider that is disabled and enabled again counts
  // as a new one and its overlaps begin afresh.
  uint64_t serial_ = 0;
};

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;

  // The radius grows with the largest axis of the world scale, as a sphere stays a sphere.
  ColliderShape worldShape() const override;
};

// The box stays aligned with the world axes: the object's rotation is ignored and its
// world scale stretches the size axis by axis. The battlefield's boxes (ground, tower
// volumes) are not turned, and a turned box would need a separating-axis test for little
// benefit.
class BoxCollider : public Collider {
 public:
  Vector3 size = Vector3::one();

  ColliderShape worldShape() const override;
};

}  // namespace engine
