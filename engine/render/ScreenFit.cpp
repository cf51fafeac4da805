/*
 * Fits the reference screen into a window by its tighter side.
 */
#include "engine/render/ScreenFit.h"

#include <algorithm>

namespace engine {

float ScreenFit::Scale(Vector2 screen) {
  return std::min(screen.x / kReferenceScreenSize.x, screen.y / kReferenceScreenSize.y);
}

DrawRect ScreenFit::Letterbox(Vector2 screen) {
  const float s = Scale(screen);
  const float w = kReferenceScreenSize.x * s;
  const float h = kReferenceScreenSize.y * s;
  // A 1620 x 1920 window has scale 1 and x (1620 - 1080) / 2 = 270.
  return {(screen.x - w) / 2, (screen.y - h) / 2, w, h};
}

}  // namespace engine
