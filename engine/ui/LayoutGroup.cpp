/*
 * Collects the children to lay out, keeps the group's reported sizes, and converts positions
 * measured from the group's top-left corner into anchored positions. The child list is refreshed
 * only in the horizontal calculation and is reused by the vertical calculation and both placement
 * passes. Subclasses store their totals per axis and place children through the static helpers.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* LayoutGroup::rectTransform() const { return RectTransform::Of(transform()); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
  // The pointers are not owned and are replaced on each rebuild; the list follows the node's child
  // order, which is also the placement order.
  rectChildren_.clear();
  for (GameObject* child : gameObject()->children()) {
    if (!child->activeInHierarchy()) continue;
    auto* rt = RectTransform::Of(child->transform());
    if (rt == nullptr) continue;
    // One enabled component that asks to be ignored is enough; a disabled one has no say.
    bool ignored = false;
    for (const auto& [component, ignorer] : rt->parts().ignorers)
      if (component->isActiveAndEnabled() && ignorer->IgnoresLayout()) ignored = true;
    if (!ignored) rectChildren_.push_back(rt);
  }
}

void LayoutGroup::OnEnable() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }
void LayoutGroup::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
  (axis == 0 ? totalMin_.x : totalMin_.y) = totalMin;
  (axis == 0 ? totalPreferred_.x : totalPreferred_.y) = totalPreferred;
  (axis == 0 ? totalFlexible_.x : totalFlexible_.y) = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  // Depends on TextAnchor being listed in rows of three: MiddleRight is 5, so x is 2 * 0.5 = 1 and
  // y is 1 * 0.5 = 0.5.
  const int a = static_cast<int>(childAlignment);
  return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

Vector2 LayoutGroup::RectSize() const {
  const DrawRect r = rectTransform()->rect();
  return {r.width, r.height};
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
  const float available = axis == 0 ? placementSize_.x : placementSize_.y;
  const float surplus = available - required;
  return (axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size, float scaleFactor) {
  if (child == nullptr) return;
  // The anchored position refers to the pivot and y grows upwards, so `pos` 20, size 100 and pivot
  // 0.5 give 70 on x and -70 on y.
  const float pivot = axis == 0 ? child->pivot().x : child->pivot().y;
  // Anchored to the group's left (x) or top (y) edge.
  const float anchored = axis == 0 ? pos + size * pivot * scaleFactor : -pos - size * (1 - pivot) * scaleFactor;
  child->DriveAxis(axis, axis == 0 ? 0.0f : 1.0f, size, anchored);
}

void LayoutGroup::SetChildPositionAlongAxis(RectTransform* child, int axis, float pos, float scaleFactor) {
  if (child == nullptr) return;
  const float pivot = axis == 0 ? child->pivot().x : child->pivot().y;
  // Takes the child's own size, which only serves to find the pivot; just the position is driven.
  const float size = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
  const float anchored = axis == 0 ? pos + size * pivot * scaleFactor : -pos - size * (1 - pivot) * scaleFactor;
  child->DrivePositionAxis(axis, axis == 0 ? 0.0f : 1.0f, anchored);
}

}  // namespace engine
