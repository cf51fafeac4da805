#pragma once
// Shows one of its children at random at the first frame (a varied decoration), drawn
// from the engine's generator.
#include "engine/core/Component.h"

namespace varnok {

class RandomChild : public engine::Component {
 protected:
  void Start() override;
};

}  // namespace varnok
