#pragma once
// A canvas: on a root UI node it makes a drawing layer of the 1080 x 1920 reference
// rectangle, ordered among other canvases by `sortingOrder`. On a nested node with
// `overrideSorting` it lifts that node and its subtree into a layer of their own at
// `sortingOrder`, drawn and hit-tested above lower layers without reparenting (how the
// tutorial raises one button over a full-screen blocker). A nested canvas without the
// override is an ordinary node of its parent's layer.
#include "engine/core/Component.h"

namespace engine {

class RectTransform;

class Canvas : public Component {
 public:
  int sortingOrder = 0;
  bool overrideSorting = false;

  RectTransform* rectTransform() const;
  // A canvas whose parent is not a UI node.
  bool isRootCanvas() const;
  // A layer of its own: a root canvas, or a nested one that overrides the sorting.
  bool makesLayer() const { return isRootCanvas() || overrideSorting; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
