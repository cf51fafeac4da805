/*
 * Works out the points of a line whose ends are fixed positions, anchors on other objects, or a
 * length along the object's own forward axis. The setters switch between these through
 * alongForward_, and startPosition and endPosition resolve the choice on each call. Tick stores
 * anchor positions and advances shape_, from which GetPoints draws its jitter.
 */
#include "engine/fx/LineEffect.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/random/Random.h"

namespace engine {

void LineEffect::SetPositions(Vector3 start, Vector3 end) {
  alongForward_ = false;
  start_ = start;
  end_ = end;
  // A live anchor would otherwise win over the positions just given.
  startAnchor_.Reset();
  endAnchor_.Reset();
}

void LineEffect::SetStartAnchor(Ref<Transform> anchor) {
  alongForward_ = false;
  // Read after leaving forward mode and before the anchor changes, so a null anchor leaves the
  // start where it was.
  start_ = startPosition();
  startAnchor_ = anchor;
}

void LineEffect::SetEndAnchor(Ref<Transform> anchor) {
  alongForward_ = false;
  end_ = endPosition();
  endAnchor_ = anchor;
}

void LineEffect::SetLength(float length) {
  alongForward_ = true;
  forwardLength_ = std::max(0.0f, length);
}

Vector3 LineEffect::startPosition() const {
  if (alongForward_) return transform() ? transform()->position() : Vector3::zero();
  if (Transform* a = startAnchor_.get()) return a->position();
  return start_;
}

Vector3 LineEffect::endPosition() const {
  if (alongForward_) {
    const Transform* t = transform();
    if (t == nullptr) return Vector3::zero();
    // A length of 12 with maxLength 10 gives 10; a maxLength of 0 means no cap.
    const float length = maxLength > 0 ? std::min(forwardLength_, maxLength) : forwardLength_;
    return t->position() + t->forward() * length;
  }
  if (Transform* a = endAnchor_.get()) return a->position();
  return end_;
}

void LineEffect::Tick(float /*dt*/) {
  // Remember where the anchors are, so an end stays put when its object goes.
  if (Transform* a = startAnchor_.get()) start_ = a->position();
  if (Transform* a = endAnchor_.get()) end_ = a->position();
  ++shape_;
}

void LineEffect::GetPoints(std::vector<Vector3>& out) const {
  out.clear();
  const Vector3 a = startPosition();
  const Vector3 b = endPosition();
  const int count = std::max(1, segments);
  out.reserve(static_cast<size_t>(count) + 1);
  out.push_back(a);
  if (count > 1) {
    const Vector3 dir = (b - a).normalized();
    const Vector3 side = Vector3::AnyPerpendicular(dir);
    const Vector3 lift = Vector3::Cross(dir, side);
    // Seeded afresh from seed and shape_, so repeated calls between ticks give the same bends.
    RandomGenerator random(seed ^ (shape_ * 0x9E3779B9u));
    // With 4 segments the inner points sit at 0.25, 0.5 and 0.75, five points in all; the ends get
    // no jitter.
    for (int i = 1; i < count; ++i) {
      const Vector3 base = Vector3::LerpUnclamped(a, b, static_cast<float>(i) / static_cast<float>(count));
      out.push_back(base + side * random.Range(-jitter, jitter) + lift * random.Range(-jitter, jitter));
    }
  }
  out.push_back(b);
}

}  // namespace engine
