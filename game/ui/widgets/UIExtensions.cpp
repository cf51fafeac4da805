/*
 * Scrolling to an item works in the viewport's local space: the item's box is converted there, its
 * distance from the centre becomes a share of the scroll's travel, and that share corrects the
 * current position.
 */
#include "game/ui/widgets/UIExtensions.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace varnok {

// Scratch space that each TransformBoundsTo call overwrites, so calls must not overlap.
std::array<engine::Vector3, 4> UIExtensions::corners_;

namespace {

float At(const engine::Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

}  // namespace

UIBounds UIExtensions::TransformBoundsTo(const engine::RectTransform* source, const engine::Transform* target) {
  if (source == nullptr) return {};
  const engine::DrawRect r = source->GetWorldRect();
  // The world rect has only x and y, so all four corners take the node's own z.
  const float z = source->position().z;
  corners_ = {engine::Vector3{r.x, r.y, z}, engine::Vector3{r.x, r.y + r.height, z},
              engine::Vector3{r.x + r.width, r.y + r.height, z}, engine::Vector3{r.x + r.width, r.y, z}};
  UIBounds bounds;
  for (size_t i = 0; i < corners_.size(); ++i) {
    const engine::Vector3 p = target != nullptr ? target->InverseTransformPoint(corners_[i]) : corners_[i];
    // The first corner seeds both ends; starting from zero would pull the origin into the box.
    if (i == 0) {
      bounds.min = bounds.max = p;
      continue;
    }
    bounds.min = {std::min(bounds.min.x, p.x), std::min(bounds.min.y, p.y), std::min(bounds.min.z, p.z)};
    bounds.max = {std::max(bounds.max.x, p.x), std::max(bounds.max.y, p.y), std::max(bounds.max.z, p.z)};
  }
  return bounds;
}

float UIExtensions::NormalizeScrollDistance(const engine::ScrollRect& scrollView, int axis, float distance) {
  const engine::RectTransform* view = scrollView.viewRect();
  if (view == nullptr) return 0;
  const UIBounds content = TransformBoundsTo(scrollView.content.get(), view);
  const engine::DrawRect rect = view->rect();
  const engine::Vector3 viewSize{rect.width, rect.height, 0};
  // Content 1000 wide in a viewport 400 wide can travel 600, so a distance of 150 gives 0.25.
  const float travel = At(content.size(), axis) - At(viewSize, axis);
  if (std::fabs(travel) < 1e-4f) return 0;
  return distance / travel;
}

float UIExtensions::GetScrollCeneterPosX(const engine::ScrollRect& scrollView, const engine::RectTransform& target) {
  const engine::RectTransform* view = scrollView.viewRect();
  // Keeping the current position means that ScrollToCeneter does not move the view in this case.
  if (view == nullptr) return scrollView.horizontalNormalizedPosition();
  const float viewCentre = view->rect().center().x;
  const float targetCentre = TransformBoundsTo(&target, view).center().x;
  // Negative when the target lies to the right. With a travel of 600, a target 150 to the right
  // gives -150, or -0.25, and subtracting it moves the position from 0.3 to 0.55. Items near
  // either end are clamped to 0 or 1 and stay off centre.
  const float offset = viewCentre - targetCentre;
  return std::clamp(scrollView.horizontalNormalizedPosition() - NormalizeScrollDistance(scrollView, 0, offset), 0.0f,
                    1.0f);
}

void UIExtensions::ScrollToCeneter(engine::ScrollRect& scrollView, const engine::RectTransform& target) {
  scrollView.SetHorizontalNormalizedPosition(GetScrollCeneterPosX(scrollView, target));
}

}  // namespace varnok
