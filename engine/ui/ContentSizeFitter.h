#pragma once
// Sizes its own node to the node's minimum or preferred size along each axis (a panel that
// grows with the rows of its vertical layout, a label box that fits its text), keeping the
// anchors; the pivot stays put, so a top pivot grows downwards.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

class ContentSizeFitter : public Component, public ILayoutSelfController {
 public:
  enum class FitMode : uint8_t { Unconstrained, MinSize, PreferredSize };

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void SetLayoutHorizontal() override { Fit(0); }
  void SetLayoutVertical() override { Fit(1); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Fit(int axis);
};

}  // namespace engine
