#pragma once
// Walks its object in a straight line over the ground plane (x and z; the height is kept)
// to a destination at a set speed in battle time, turning to face the way it goes. The
// battlefield has no obstacles, so the path is the straight line and always exists.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

class WalkingAgent : public Component {
 public:
  float speed = 3.5f;          // units per second of scaled time
  float angularSpeed = 120.0f; // degrees per second; the turn never passes the heading
  // The agent halts once this close to the destination on the ground plane.
  float stoppingDistance = 0;
  // Holds the agent still; the destination is kept and the walk resumes when cleared.
  bool isStopped = false;
  bool updateRotation = true;

  // Sets the point to walk to. Always succeeds: with no obstacles every point is reachable.
  bool SetDestination(Vector3 target);
  Vector3 destination() const { return destination_; }
  // True from SetDestination until ResetPath or Warp, arrival included: the destination
  // is kept so a caller can still measure against it.
  bool hasPath() const { return hasPath_; }
  void ResetPath();
  // Distance left on the ground plane; 0 without a path.
  float remainingDistance() const;
  // The velocity of the last step (zero when standing, stopped or disabled).
  Vector3 velocity() const { return velocity_; }
  // Moves the object to `position` at once and drops the path.
  void Warp(Vector3 position);

  void Update() override;
  void OnDisable() override;

 private:
  Vector3 destination_;
  bool hasPath_ = false;
  Vector3 velocity_;
};

}  // namespace engine
