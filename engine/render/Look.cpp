/*
 * Works out what a look shows: its sprite, label runs and footprint.
 */
#include "engine/render/Look.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

const Sprite& Look::DrawnSprite() {
  if (sprite) return *sprite;
  // Refilled on each call, so a changed `shape` shows.
  shapeSprite_.shape = shape;
  shapeSprite_.fill = Color::white();
  return shapeSprite_;
}

const std::vector<TextRun>& Look::LabelRuns() { return labelRuns_.Get(label, labelColor, false); }

DrawRect Look::GroundRect() const {
  const Transform* t = transform();
  const Vector3 p = t ? t->position() : Vector3::zero();
  const Vector3 s = t ? t->lossyScale() : Vector3::one();
  // A mirrored scale counts by magnitude: size 2 at scale -1.5 is 3 wide.
  const float w = size.x * std::fabs(s.x);
  const float h = size.y * std::fabs(s.z);
  return {p.x - w / 2, p.z - h / 2, w, h};
}

}  // namespace engine
