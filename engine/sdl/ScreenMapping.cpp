#include "engine/sdl/ScreenMapping.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/ScreenFit.h"
#include "engine/ui/CanvasScaler.h"

namespace engine::sdl {

void ScreenMapping::Bounds(const DrawRect& r, float& left, float& top, float& right, float& bottom) const {
  const Vector2 a = Map({r.x, r.y});
  const Vector2 b = Map({r.x + r.width, r.y + r.height});
  left = std::min(a.x, b.x);
  right = std::max(a.x, b.x);
  top = std::min(a.y, b.y);
  bottom = std::max(a.y, b.y);
}

ScreenMapping ScreenMapping::Canvas(Vector2 window) {
  ScreenMapping m;
  m.origin = CanvasScaler::CanvasToScreen({0, 0}, window);
  m.xAxis = CanvasScaler::CanvasToScreen({1, 0}, window) - m.origin;
  m.yAxis = CanvasScaler::CanvasToScreen({0, 1}, window) - m.origin;
  // What slides off the canvas (a panel put away below it) must not show on the bars.
  m.bounded = true;
  m.bounds = ScreenFit::Letterbox(window);
  return m;
}

bool ScreenMapping::World(Vector2 window, ScreenMapping& out) {
  Camera* camera = Camera::main();
  if (camera == nullptr) return false;
  // Screen points count up from the bottom of a screen of the camera's size.
  const Vector2 screen = Camera::screenSize();
  const float sx = window.x / screen.x;
  const float sy = window.y / screen.y;
  auto toWindow = [&](Vector3 world) {
    const Vector3 p = camera->WorldToScreenPoint(world);
    return Vector2{p.x * sx, window.y - p.y * sy};
  };
  const Vector2 o = toWindow({0, 0, 0});
  out.origin = o;
  out.xAxis = toWindow({1, 0, 0}) - o;
  out.yAxis = toWindow({0, 0, 1}) - o;
  out.bounded = true;
  out.bounds = ScreenFit::Letterbox(window);
  return true;
}

}  // namespace engine::sdl
