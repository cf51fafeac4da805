/*
 * Measures the node through LayoutUtility and drives its size one axis at a time, axis 0 being
 * horizontal.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Fit(int axis) {
  const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
  auto* rt = RectTransform::Of(transform());
  if (mode == FitMode::Unconstrained || rt == nullptr) return;
  const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
  rt->DriveSizeAxis(axis, size);
}

// Turning the fitter on or off changes what decides the node's size, so both request a new layout.
void ContentSizeFitter::OnEnable() { LayoutRebuilder::MarkLayoutForRebuild(RectTransform::Of(transform())); }
void ContentSizeFitter::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(RectTransform::Of(transform())); }

}  // namespace engine
