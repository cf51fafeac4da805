/*
 * Converts between window pixels and canvas units, taking scale and letterbox from ScreenFit; the
 * overloads without a screen argument pass in Camera::screenSize().
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/render/Camera.h"
#include "engine/render/ScreenFit.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float CanvasScaler::ScaleFactor(Vector2 screen) { return ScreenFit::Scale(screen); }

DrawRect CanvasScaler::Viewport(Vector2 screen) { return ScreenFit::Letterbox(screen); }

// Removes the letterbox offset, divides by the scale, then flips y. At scale 0.5 with the viewport
// at 0,0, pixel y 100 is 200 units below the top, so canvas y is 1920 - 200 = 1720.
Vector2 CanvasScaler::ScreenToCanvas(Vector2 pixels, Vector2 screen) {
  const float s = ScaleFactor(screen);
  const DrawRect v = Viewport(screen);
  return {(pixels.x - v.x) / s, kCanvasReferenceSize.y - (pixels.y - v.y) / s};
}

Vector2 CanvasScaler::CanvasToScreen(Vector2 canvas, Vector2 screen) {
  const float s = ScaleFactor(screen);
  const DrawRect v = Viewport(screen);
  return {v.x + canvas.x * s, v.y + (kCanvasReferenceSize.y - canvas.y) * s};
}

float CanvasScaler::ScaleFactor() { return ScaleFactor(Camera::screenSize()); }
DrawRect CanvasScaler::Viewport() { return Viewport(Camera::screenSize()); }
Vector2 CanvasScaler::ScreenToCanvas(Vector2 pixels) { return ScreenToCanvas(pixels, Camera::screenSize()); }
Vector2 CanvasScaler::CanvasToScreen(Vector2 canvas) { return CanvasToScreen(canvas, Camera::screenSize()); }

// Edges count as on the canvas.
bool CanvasScaler::OnCanvas(Vector2 canvas) {
  return canvas.x >= 0 && canvas.y >= 0 && canvas.x <= kCanvasReferenceSize.x && canvas.y <= kCanvasReferenceSize.y;
}

}  // namespace engine
