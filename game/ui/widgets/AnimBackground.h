#pragma once
// A background texture that scrolls diagonally (left and up) at `speed` texture widths per
// second of game time.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class RawImage;
}

namespace varnok {

class AnimBackground : public engine::Component {
 public:
  engine::Ref<engine::RawImage> animBackground;
  float speed = 0.3f;

  void Update() override;
};

}  // namespace varnok
