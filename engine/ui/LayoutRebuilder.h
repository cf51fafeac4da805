#pragma once
// Layout rebuilds. Every canvas is laid out once a frame after LateUpdate, and again before
// a draw or hit-test when a rect transform changed, a UI node was activated, deactivated or
// reparented, or someone marked the layout. Values written straight into a layout
// component's fields (a group's spacing) show at the next pass; code that needs the result
// at once forces a rebuild.
namespace engine {

class RectTransform;

class LayoutRebuilder {
 public:
  // Lays out `root` and its subtree now: sizes and positions of every layout group and
  // content-size fitter below it, then the local positions of the subtree.
  static void ForceRebuildLayoutImmediate(RectTransform* root);
  // Asks for a rebuild before the next draw or hit-test.
  static void MarkLayoutForRebuild(RectTransform* node = nullptr);
};

// Sizes of a node as its parent's layout group sees them, from the node's layout elements
// (the highest priority wins, equal priorities take the largest; no element gives 0).
class LayoutUtility {
 public:
  static float GetMinSize(const RectTransform* node, int axis);
  static float GetPreferredSize(const RectTransform* node, int axis);  // never below the minimum
  static float GetFlexibleSize(const RectTransform* node, int axis);
  static float GetMinWidth(const RectTransform* node) { return GetMinSize(node, 0); }
  static float GetMinHeight(const RectTransform* node) { return GetMinSize(node, 1); }
  static float GetPreferredWidth(const RectTransform* node) { return GetPreferredSize(node, 0); }
  static float GetPreferredHeight(const RectTransform* node) { return GetPreferredSize(node, 1); }
  static float GetFlexibleWidth(const RectTransform* node) { return GetFlexibleSize(node, 0); }
  static float GetFlexibleHeight(const RectTransform* node) { return GetFlexibleSize(node, 1); }
};

}  // namespace engine
