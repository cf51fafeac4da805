#pragma once
// Where draw-command units land in the window: an affine map to window pixels (origin top
// left, y down). UI commands use the canvas letterboxed into the window; world commands use
// the main camera looking down on the ground plane, which draws into the same letterbox.
// Neither draws anything outside it.
#include <cmath>

#include "engine/math/Vector.h"
#include "engine/render/DrawList.h"

namespace engine::sdl {

struct ScreenMapping {
  Vector2 origin;
  Vector2 xAxis{1, 0};
  Vector2 yAxis{0, 1};
  // When set, nothing drawn through the mapping shows outside `bounds` (window pixels, `x`,
  // `y` the top-left corner).
  bool bounded = false;
  DrawRect bounds;

  Vector2 Map(Vector2 p) const { return origin + xAxis * p.x + yAxis * p.y; }
  // Pixels per unit, for widths, radii and font sizes.
  float Scale() const { return std::sqrt(std::fabs(xAxis.x * yAxis.y - xAxis.y * yAxis.x)); }
  // The window-pixel bounds of a rect in command units.
  void Bounds(const DrawRect& r, float& left, float& top, float& right, float& bottom) const;

  // The reference canvas letterboxed into the window, exactly as the UI maps pointers,
  // bounded by the letterbox.
  static ScreenMapping Canvas(Vector2 windowPixels);
  // The ground plane (x, z) seen through the main camera, bounded by the letterbox; false
  // when there is no camera.
  static bool World(Vector2 windowPixels, ScreenMapping& out);
};

}  // namespace engine::sdl
