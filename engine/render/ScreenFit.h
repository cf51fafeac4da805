#pragma once
// The game is laid out for one portrait reference screen. A window of another shape shows
// it scaled uniformly to fit, centred, with bars left over on two sides (letterboxing).
// The UI canvas and the main camera both sit in that one rectangle, so the battle and the
// interface over it keep in register, and the battle sees the same field, at any window
// size. Screen points here are window pixels from the top left, y down.
#include "engine/math/Vector.h"
#include "engine/render/DrawList.h"

namespace engine {

inline constexpr Vector2 kReferenceScreenSize{1080, 1920};

struct ScreenFit {
  // Window pixels per reference unit.
  static float Scale(Vector2 screen);
  // The reference screen's area in the window: `x`, `y` its top-left corner.
  static DrawRect Letterbox(Vector2 screen);
};

}  // namespace engine
