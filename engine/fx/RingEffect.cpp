/*
 * Scales a ring's radius by its object's x or z scale, by magnitude so mirroring cannot flip its
 * sign.
 */
#include "engine/fx/RingEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

float RingEffect::worldRadius() const {
  const Transform* t = transform();
  if (t == nullptr) return radius;
  const Vector3 s = t->lossyScale();
  return radius * std::max(std::fabs(s.x), std::fabs(s.z));
}

}  // namespace engine
