/*
 * Measures and places children in a line, with the same code for rows and columns. `isVertical`
 * gives the direction of the line, and comparing it with the axis being handled tells whether
 * sizes add up along it or the largest one counts across it. CalcAlongAxis stores the totals that
 * SetChildrenAlongAxis later reads to share out room, so it must run first for the same axis. Both
 * get their figures from GetChildSizes, which keeps the measured and the placed sizes consistent.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
float Along(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
float Along(Vector3 v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

// A child whose size the group doesn't control reports its present size as both minimum and
// preferred. Forced expansion still makes it flexible, which widens its slot but not the child
// itself.
void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand,
                                                    float& min, float& preferred, float& flexible) const {
  if (!controlSize) {
    min = Along(child->sizeDelta(), axis);
    preferred = min;
    flexible = 0;
  } else {
    min = LayoutUtility::GetMinSize(child, axis);
    preferred = LayoutUtility::GetPreferredSize(child, axis);
    flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  const float combinedPadding = axis == 0 ? padding.horizontal() : padding.vertical();
  const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
  const bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
  const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;

  float totalMin = combinedPadding;
  float totalPreferred = combinedPadding;
  float totalFlexible = 0;
  // True when `axis` runs across the line: a row (false) on axis 1 gives true, a column (true) on
  // axis 1 gives false.
  const bool alongOtherAxis = isVertical != (axis == 1);
  for (RectTransform* child : rectChildren_) {
    float min, preferred, flexible;
    GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
    if (useScale) {
      const float s = Along(child->localScale(), axis);
      min *= s;
      preferred *= s;
      flexible *= s;
    }
    if (alongOtherAxis) {
      totalMin = std::max(min + combinedPadding, totalMin);
      totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing;
      totalPreferred += preferred + spacing;
      totalFlexible += flexible;
    }
  }
  // The loop added a gap after every child, one too many. Children of 50 and 70 with padding 10
  // and spacing 5 add up to 140, and the total becomes 135.
  if (!alongOtherAxis && !rectChildren_.empty()) {
    totalMin -= spacing;
    totalPreferred -= spacing;
  }
  // Keeps preferred from falling below minimum, so the range interpolated during placement is
  // never negative.
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  // BeginPlacement also stores the size that GetStartOffset reads, so it has to come before any
  // offset is asked for.
  const float size = Along(BeginPlacement(), axis);
  const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
  const bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
  const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  const float alignmentOnAxis = GetAlignmentOnAxis(axis);
  const bool alongOtherAxis = isVertical != (axis == 1);
  const size_t count = rectChildren_.size();
  // Reversing changes only which child is taken next; positions still advance from the left or
  // top, so the last child gets the first slot.
  auto childAt = [&](size_t i) { return rectChildren_[reverseArrangement ? count - 1 - i : i]; };

  if (alongOtherAxis) {
    const float innerSize = size - (axis == 0 ? padding.horizontal() : padding.vertical());
    for (size_t i = 0; i < count; ++i) {
      RectTransform* child = childAt(i);
      float min, preferred, flexible;
      GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
      const float scaleFactor = useScale ? Along(child->localScale(), axis) : 1.0f;
      // A flexible child may fill the inner size, others stop at their preferred size. With 200
      // inside, a minimum of 50 and a preferred size of 120, the result is 200 or 120. A minimum
      // above the inner size wins and the child sticks out.
      const float required = Mathf::Clamp(innerSize, min, flexible > 0 ? size : preferred);
      const float startOffset = GetStartOffset(axis, required * scaleFactor);
      if (controlSize) {
        SetChildAlongAxis(child, axis, startOffset, required, scaleFactor);
      } else {
        // The child keeps its size and is aligned inside its slot: 60 wide in a slot of 100,
        // centred, it moves by 20.
        const float offsetInCell = (required - Along(child->sizeDelta(), axis)) * alignmentOnAxis;
        SetChildPositionAlongAxis(child, axis, startOffset + offsetInCell, scaleFactor);
      }
    }
    return;
  }

  float pos = axis == 0 ? padding.left : padding.top;
  float itemFlexibleMultiplier = 0;
  const float surplus = size - GetTotalPreferredSize(axis);
  // Spare room either shifts the whole line by the alignment, when no child is flexible, or is
  // shared by flexibility: 60 spare over flexible sizes 1 and 2 gives 20 per unit, so 20 and 40.
  if (surplus > 0) {
    if (GetTotalFlexibleSize(axis) == 0)
      pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - (axis == 0 ? padding.horizontal() : padding.vertical()));
    else if (GetTotalFlexibleSize(axis) > 0)
      itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
  }
  float minMaxLerp = 0;
  // Finds how far all children grow from minimum towards preferred: totals of 100 and 300 in a
  // size of 200 give 0.5. Below the total minimum it stays 0 and the line overflows. The test
  // avoids dividing by zero when both totals are equal.
  if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
    minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));

  for (size_t i = 0; i < count; ++i) {
    RectTransform* child = childAt(i);
    float min, preferred, flexible;
    GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
    const float scaleFactor = useScale ? Along(child->localScale(), axis) : 1.0f;
    float childSize = Mathf::LerpUnclamped(min, preferred, minMaxLerp);
    childSize += flexible * itemFlexibleMultiplier;
    if (controlSize) {
      SetChildAlongAxis(child, axis, pos, childSize, scaleFactor);
    } else {
      const float offsetInCell = (childSize - Along(child->sizeDelta(), axis)) * alignmentOnAxis;
      SetChildPositionAlongAxis(child, axis, pos + offsetInCell, scaleFactor);
    }
    // Advances by the scaled size, the room the child really covers.
    pos += childSize * scaleFactor + spacing;
  }
}

}  // namespace engine
