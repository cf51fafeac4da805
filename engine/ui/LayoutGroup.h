#pragma once
// Base of the layout groups: a component that sizes and places its node's active children
// (those not ignoring layout) inside its rect less `padding`, aligned by `childAlignment`
// when they take less room than there is. It also reports its own minimum, preferred and
// flexible size from its children, so groups nest and content-size fitters can grow a
// node to its contents. Children are anchored to the group's top-left while it drives them.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

class RectTransform;

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
};

enum class TextAnchor : uint8_t {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  RectTransform* rectTransform() const;
  // The children the group lays out, as of the last rebuild.
  const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

  // Collects the children; subclasses call it first.
  void CalculateLayoutInputHorizontal() override;

  float minWidth() const override { return totalMin_.x; }
  float preferredWidth() const override { return totalPreferred_.x; }
  float flexibleWidth() const override { return totalFlexible_.x; }
  float minHeight() const override { return totalMin_.y; }
  float preferredHeight() const override { return totalPreferred_.y; }
  float flexibleHeight() const override { return totalFlexible_.y; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

  void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
  float GetTotalMinSize(int axis) const { return axis == 0 ? totalMin_.x : totalMin_.y; }
  float GetTotalPreferredSize(int axis) const { return axis == 0 ? totalPreferred_.x : totalPreferred_.y; }
  float GetTotalFlexibleSize(int axis) const { return axis == 0 ? totalFlexible_.x : totalFlexible_.y; }
  float GetAlignmentOnAxis(int axis) const;
  // Where content of the given size starts (from the left, or down from the top) once
  // padding and alignment are applied, in the size the last BeginPlacement measured.
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  // Measures the group's rect once for the placement of all its children.
  Vector2 BeginPlacement() { return placementSize_ = RectSize(); }
  // `pos` is from the group's left edge (x) or down from its top edge (y).
  static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size, float scaleFactor = 1);
  static void SetChildPositionAlongAxis(RectTransform* child, int axis, float pos, float scaleFactor = 1);
  Vector2 RectSize() const;

  std::vector<RectTransform*> rectChildren_;

 private:
  Vector2 placementSize_;
  Vector2 totalMin_, totalPreferred_, totalFlexible_;
};

}  // namespace engine
