/*
 * Maps points between the world, the viewport, the screen and the canvas for an orthographic
 * camera, and tests points against its view volume. The screen and canvas mappings go through the
 * viewport form, so they share one set of half extents. InView reads the planes stored by the last
 * Update, so changed fields affect it only after another call.
 */
#include "engine/math/CameraView.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float kMinExtent = 1e-6f;

// Screen to viewport, with an empty screen mapping everything to its centre.
float ToUnit(float pixels, float size) { return size > 0 ? pixels / size : 0.5f; }

}  // namespace

// The lower limit keeps the extents positive, as the viewport mapping divides by them.
float CameraView::HalfHeight() const { return std::max(orthographicSize, kMinExtent); }
float CameraView::HalfWidth() const { return HalfHeight() * std::max(aspect, kMinExtent); }

void CameraView::Update() {
  const Vector3 r = right(), u = up(), f = forward();
  const float hw = HalfWidth(), hh = HalfHeight();
  // Each plane is given by its inward normal and a point on it. The order is the one the header
  // promises for planes().
  planes_ = {Plane(r, position - r * hw),
             Plane(-r, position + r * hw),
             Plane(u, position - u * hh),
             Plane(-u, position + u * hh),
             Plane(f, position + f * nearClipPlane),
             Plane(-f, position + f * farClipPlane)};
}

bool CameraView::InView(Vector3 point, float margin) const {
  // Distances are positive on the inner side, so a margin of 2 accepts points up to 2 units
  // outside each plane.
  return std::all_of(planes_.begin(), planes_.end(),
                     [&](const Plane& p) { return p.GetDistanceToPoint(point) >= -margin; });
}

Vector3 CameraView::WorldToViewportPoint(Vector3 world) const {
  const Vector3 local = rotation.normalized().Inverse() * (world - position);
  // With size 5 and aspect 2 the half width is 10, so a point 5 to the right lands at 5 / 20 + 0.5
  // = 0.75.
  return {local.x / (2 * HalfWidth()) + 0.5f, local.y / (2 * HalfHeight()) + 0.5f, local.z};
}

Vector3 CameraView::ViewportToWorldPoint(Vector3 viewport) const {
  const Vector3 local{(viewport.x - 0.5f) * 2 * HalfWidth(), (viewport.y - 0.5f) * 2 * HalfHeight(),
                      viewport.z};
  return position + rotation.normalized() * local;
}

Vector3 CameraView::WorldToScreenPoint(Vector3 world, Vector2 viewSize, Vector2 viewOrigin) const {
  const Vector3 v = WorldToViewportPoint(world);
  return {viewOrigin.x + v.x * viewSize.x, viewOrigin.y + v.y * viewSize.y, v.z};
}

Vector3 CameraView::ScreenToWorldPoint(Vector3 screen, Vector2 viewSize, Vector2 viewOrigin) const {
  return ViewportToWorldPoint(
      {ToUnit(screen.x - viewOrigin.x, viewSize.x), ToUnit(screen.y - viewOrigin.y, viewSize.y), screen.z});
}

Ray CameraView::ViewportPointToRay(Vector2 viewport) const {
  // Without perspective the rays are all parallel; only the start differs between points.
  return Ray(ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane}), forward());
}

Ray CameraView::ScreenPointToRay(Vector2 screen, Vector2 viewSize, Vector2 viewOrigin) const {
  return ViewportPointToRay({ToUnit(screen.x - viewOrigin.x, viewSize.x), ToUnit(screen.y - viewOrigin.y, viewSize.y)});
}

Vector2 CameraView::WorldToCanvasPoint(Vector3 world, Vector2 canvasSize) const {
  const Vector3 v = WorldToViewportPoint(world);
  // Moves the origin to the centre: viewport (1, 1) on an 800 by 600 canvas is (400, 300).
  return {(v.x - 0.5f) * canvasSize.x, (v.y - 0.5f) * canvasSize.y};
}

}  // namespace engine
