#pragma once
// How the reference canvas sits on the screen: in the letterbox of the reference screen
// (ScreenFit), where the main camera draws too. Screen points are window pixels with the
// origin at the top left and y down, as windows report them; canvas points have the origin
// at the bottom left and y up. The screen size is Camera::screenSize(), which front ends set.
#include "engine/math/Vector.h"
#include "engine/render/DrawList.h"

namespace engine {

class CanvasScaler {
 public:
  // Window pixels per canvas unit.
  static float ScaleFactor();
  static float ScaleFactor(Vector2 screen);
  // The canvas's area in window pixels: `x`, `y` its top-left corner.
  static DrawRect Viewport();
  static DrawRect Viewport(Vector2 screen);

  static Vector2 ScreenToCanvas(Vector2 pixels);
  static Vector2 CanvasToScreen(Vector2 canvas);
  static Vector2 ScreenToCanvas(Vector2 pixels, Vector2 screen);
  static Vector2 CanvasToScreen(Vector2 canvas, Vector2 screen);
  // Whether a canvas point lies on the reference canvas (not on a bar or off screen).
  static bool OnCanvas(Vector2 canvas);
};

}  // namespace engine
