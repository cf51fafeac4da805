/*
 * Rebuilds the layout of a UI subtree and answers what size a node asks for. A rebuild makes four
 * walks: horizontal sizes from the leaves up, horizontal placement from the root down, then the
 * same two for vertical. The size queries are what groups use during those walks to read their
 * children, combining all enabled layout elements of a node into one value. Marking a rebuild does
 * no layout work itself but passes the request to the UI tree.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <climits>

#include "engine/core/GameObject.h"
#include "engine/core/SafeCall.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITree.h"

namespace engine {

namespace {

// Skips inactive children and those without a RectTransform; the walks don't descend into them, so
// nothing below such a child is laid out either.
template <class F>
void EachChild(RectTransform* node, F&& f) {
  for (GameObject* child : node->gameObject()->children()) {
    if (!child->activeInHierarchy()) continue;
    if (auto* rt = RectTransform::Of(child->transform())) f(rt);
  }
}

// Sizes are reported children first, so a group can sum what its children ask for.
void CalculateInputs(RectTransform* node, int axis) {
  EachChild(node, [axis](RectTransform* child) { CalculateInputs(child, axis); });
  for (const auto& [component, element] : node->parts().elements) {
    if (!component->isActiveAndEnabled()) continue;
    SafeCall([c = component] { return c->DebugPath(); }, [axis, e = element] {
      if (axis == 0) e->CalculateLayoutInputHorizontal();
      else e->CalculateLayoutInputVertical();
    });
  }
}

void Control(const std::vector<std::pair<Component*, ILayoutController*>>& controllers, int axis) {
  for (const auto& [component, controller] : controllers) {
    if (!component->isActiveAndEnabled()) continue;
    SafeCall([c = component] { return c->DebugPath(); }, [axis, l = controller] {
      if (axis == 0) l->SetLayoutHorizontal();
      else l->SetLayoutVertical();
    });
  }
}

// Placement goes parents first: a node settles its own size, then its children's.
void SetLayout(RectTransform* node, int axis) {
  const UINodeParts& parts = node->parts();
  if (!parts.selfControllers.empty()) Control(parts.selfControllers, axis);
  if (!parts.controllers.empty()) Control(parts.controllers, axis);
  EachChild(node, [axis](RectTransform* child) { SetLayout(child, axis); });
}

using Getter = float (ILayoutElement::*)() const;

// Picks one value from the node's enabled elements, or 0 if none has an opinion. With 80 at
// priority 0 and 50 at priority 1 the result is 50, as priority beats size; if the second reports
// -1 it is skipped before its priority counts, and 80 stands.
float LayoutProperty(const RectTransform* node, Getter getter) {
  if (node == nullptr) return 0;
  float best = 0;
  int bestPriority = INT_MIN;
  for (const auto& [component, element] : node->parts().elements) {
    if (!component->isActiveAndEnabled()) continue;
    const float value = (element->*getter)();
    if (value < 0) continue;
    const int priority = element->layoutPriority();
    if (priority > bestPriority) {
      best = value;
      bestPriority = priority;
    } else if (priority == bestPriority && value > best) {
      best = value;
    }
  }
  return best;
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
  if (root == nullptr || root->gameObject() == nullptr) return;
  CalculateInputs(root, 0);
  SetLayout(root, 0);
  // Must wait until the widths are placed: a flexible grid, for one, derives its row count from
  // the width it has just been given.
  CalculateInputs(root, 1);
  SetLayout(root, 1);
  root->ForceUpdateRectTransforms();
}

// The node is ignored, so a null one does no harm. Without a UI tree the request is dropped.
void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* /*node*/) {
  if (UITree* tree = UITree::Find()) tree->MarkLayoutDirty();
}

float LayoutUtility::GetMinSize(const RectTransform* node, int axis) {
  return LayoutProperty(node, axis == 0 ? &ILayoutElement::minWidth : &ILayoutElement::minHeight);
}

// Never less than the minimum: a minimum of 120 with a preferred size of 100 gives 120.
float LayoutUtility::GetPreferredSize(const RectTransform* node, int axis) {
  return std::max(GetMinSize(node, axis),
                  LayoutProperty(node, axis == 0 ? &ILayoutElement::preferredWidth : &ILayoutElement::preferredHeight));
}

// A result of 0, also given when no element has an opinion, means the node takes no share of spare
// room unless its group forces expansion.
float LayoutUtility::GetFlexibleSize(const RectTransform* node, int axis) {
  return LayoutProperty(node, axis == 0 ? &ILayoutElement::flexibleWidth : &ILayoutElement::flexibleHeight);
}

}  // namespace engine
