/*
 * Advances the agent by one straight step per Update, working out direction and distance afresh
 * from the stored destination, so a changed speed, target or outside move counts from the next
 * step.
 */
#include "engine/physics/WalkingAgent.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace engine {

namespace {

Vector3 Ground(Vector3 v) { return {v.x, 0, v.z}; }

}  // namespace

bool WalkingAgent::SetDestination(Vector3 target) {
  destination_ = target;
  hasPath_ = true;
  return true;
}

void WalkingAgent::ResetPath() {
  hasPath_ = false;
  velocity_ = Vector3::zero();
}

// Measured to the destination itself, not the stopping circle: after halting with a stopping
// distance of 2 it still reads about 2.
float WalkingAgent::remainingDistance() const {
  if (!hasPath_ || transform() == nullptr) return 0;
  return Ground(destination_ - transform()->position()).magnitude();
}

void WalkingAgent::Warp(Vector3 position) {
  if (Transform* t = transform()) t->SetPosition(position);
  ResetPath();
}

void WalkingAgent::OnDisable() { velocity_ = Vector3::zero(); }

void WalkingAgent::Update() {
  // Cleared first so that each early return below reports a standing agent.
  velocity_ = Vector3::zero();
  Transform* t = transform();
  if (!hasPath_ || isStopped || t == nullptr) return;
  const float dt = Time::deltaTime();
  const Vector3 position = t->position();
  const Vector3 toTarget = Ground(destination_ - position);
  const float distance = toTarget.magnitude();
  const float stopAt = stoppingDistance > 0 ? stoppingDistance : 0.0f;
  // The tiny threshold keeps the division below away from zero when stopAt is 0.
  if (distance <= stopAt || distance < 1e-6f) return;

  const Vector3 direction = toTarget / distance;
  const float step = speed > 0 ? speed * dt : 0.0f;
  Vector3 next;
  // With distance 5, stopAt 2 and step 4, 4 >= 3 holds and the agent moves only 3.
  if (step >= distance - stopAt) {
    // Arrives this step: land exactly on the stopping circle (on the point itself when
    // the stopping distance is 0), never beyond it however large the step.
    next = stopAt > 0 ? position + direction * (distance - stopAt) : Vector3{destination_.x, position.y, destination_.z};
  } else {
    next = position + direction * step;
  }
  t->SetPosition(next);
  // Taken from the actual move, so a shortened arrival step reports less than full speed.
  velocity_ = dt > 0 ? (next - position) / dt : direction * speed;

  if (updateRotation) {
    const Quaternion facing = Quaternion::LookRotation(direction);
    t->SetRotation(Quaternion::RotateTowards(t->rotation(), facing, angularSpeed * dt));
  }
}

}  // namespace engine
