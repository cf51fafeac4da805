#pragma once
// A line between two points: laser beams, lightning bolts and chain hops. The ends are
// world points, each of which may follow an object (a bolt onto a walking enemy), or the
// line runs from the object along its forward for a length (a turret's laser). A bolt is a
// line of several segments whose inner points are pushed sideways by up to `jitter`,
// reshaped every frame from a seeded generator so a seed always draws the same flicker.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/fx/Effect.h"
#include "engine/math/Vector.h"

namespace engine {

class Transform;

class LineEffect : public Effect {
 public:
  float width = 0.1f;
  // The longest line along the forward; 0 has no limit.
  float maxLength = 0;
  int segments = 1;
  float jitter = 0;
  uint32_t seed = 0;

  // Fixed world ends; drops any anchors and the forward mode.
  void SetPositions(Vector3 start, Vector3 end);
  // An end that follows an object while it lives and stays where it last was after.
  // Null keeps that end's current point.
  void SetStartAnchor(Ref<Transform> anchor);
  void SetEndAnchor(Ref<Transform> anchor);
  // From the object's position along its forward, cut to `maxLength`.
  void SetLength(float length);

  Vector3 startPosition() const;
  Vector3 endPosition() const;
  float length() const { return Vector3::Distance(startPosition(), endPosition()); }

  // The points to draw: `segments` + 1 from start to end, the inner ones jittered.
  void GetPoints(std::vector<Vector3>& out) const;

  std::string_view TypeName() const override { return "LineEffect"; }

 protected:
  void Tick(float dt) override;

 private:
  bool alongForward_ = false;
  float forwardLength_ = 0;
  Vector3 start_;
  Vector3 end_;
  Ref<Transform> startAnchor_;
  Ref<Transform> endAnchor_;
  uint32_t shape_ = 0;  // advances each frame: the bolt's current flicker
};

}  // namespace engine
