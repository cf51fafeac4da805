#pragma once
// A light placed in the scene. The view from above draws no lighting; the light is kept for
// game code that finds it and changes its colour or intensity.
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class Light : public Component {
 public:
  Color color = Color::white();
  float intensity = 1;
  float range = 10;
};

}  // namespace engine
