#pragma once
// A flat ring or disc on the ground plane around its object: explosion rings, area markers
// and range circles. The radius is in world units before the object's scale.
#include "engine/fx/Effect.h"

namespace engine {

class RingEffect : public Effect {
 public:
  float radius = 1;
  float thickness = 0.1f;
  bool filled = false;  // a disc rather than a ring

  // In world units, the object's scale taken into account (the larger of x and z).
  float worldRadius() const;

  std::string_view TypeName() const override { return "RingEffect"; }
};

}  // namespace engine
