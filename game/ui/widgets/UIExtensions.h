#pragma once
// Scroll-view helpers: how a node's box looks from another node's space, and how far to
// scroll so that an item sits at the centre of the view (the reward line centres the
// player's next reward this way).
#include <array>

#include "engine/math/Vector.h"

namespace engine {
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace engine

namespace varnok {

// An axis-aligned box by its corners.
struct UIBounds {
  engine::Vector3 min;
  engine::Vector3 max;
  engine::Vector3 center() const { return (min + max) * 0.5f; }
  engine::Vector3 size() const { return max - min; }
};

class UIExtensions {
 public:
  // The box holding the four corners of `source` expressed in `target`'s local space; an
  // empty box at the origin without a source.
  static UIBounds TransformBoundsTo(const engine::RectTransform* source, const engine::Transform* target);
  // `distance` in units of the scroll's travel along an axis (0 horizontal, 1 vertical, 2
  // depth): divided by how much wider the content is than the viewport. Content exactly as
  // wide as the viewport cannot scroll: 0.
  static float NormalizeScrollDistance(const engine::ScrollRect& scrollView, int axis, float distance);
  // The horizontal position (0..1) that puts `target`'s centre at the viewport's centre.
  static float GetScrollCeneterPosX(const engine::ScrollRect& scrollView, const engine::RectTransform& target);
  static void ScrollToCeneter(engine::ScrollRect& scrollView, const engine::RectTransform& target);

 private:
  static std::array<engine::Vector3, 4> corners_;
};

}  // namespace varnok
