#pragma once
// Works around a content-size fitter that settles at height 0: at that height the fitter
// is switched off and on again in the same frame, which makes it measure afresh; at any
// other height its enabled flag alternates from frame to frame.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class ContentSizeFitter;
class RectTransform;
}  // namespace engine

namespace varnok {

class LayoutFixer : public engine::Component {
 public:
  // Both taken from this node at the first frame.
  engine::Ref<engine::RectTransform> RT;
  engine::Ref<engine::ContentSizeFitter> csf;

  void Update() override;

 protected:
  void Start() override;
};

}  // namespace varnok
