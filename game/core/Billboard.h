#pragma once
// Keeps its object turned the way the main camera is, so labels and bars face the player.
#include "engine/core/Component.h"

namespace varnok {

class Billboard : public engine::Component {
 public:
  // Late, so a camera moved or shaken during Update is already in place.
  void LateUpdate() override;
};

}  // namespace varnok
