#pragma once
// The maths of an orthographic camera: where world points fall on the viewport, the screen
// and the UI canvas, the ray under a screen point, and the view volume for on-screen tests.
// The view volume is cached by Update() (once a frame), so the many "is it on screen"
// queries of a frame all see the same volume; the point mappings always use the current
// fields. A zero or negative size or aspect is treated as a tiny positive one: never NaN.
#include <array>

#include "engine/math/Plane.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector.h"

namespace engine {

struct CameraView {
  // Half the view's height in world units.
  float orthographicSize = 5;
  // Width over height of the view; the owner keeps it equal to the screen's.
  float aspect = 1;
  Vector3 position;
  Quaternion rotation;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;

  CameraView() { Update(); }

  // Recomputes the view volume from the fields.
  void Update();
  // Left, right, bottom, top, near, far; each normal points into the volume.
  const std::array<Plane, 6>& planes() const { return planes_; }

  // Inside the cached volume; a point exactly on a plane counts as inside.
  bool InView(Vector3 point) const { return InView(point, 0); }
  // The same with the volume grown by `margin` world units on every side (shrunk if negative).
  bool InView(Vector3 point, float margin) const;

  Vector3 forward() const { return rotation.normalized() * Vector3::forward(); }
  Vector3 up() const { return rotation.normalized() * Vector3::up(); }
  Vector3 right() const { return rotation.normalized() * Vector3::right(); }

  // x and y from 0 at the bottom left to 1 at the top right; z is the distance in front of
  // the camera along its forward axis.
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  // Pixels from the bottom left of the screen, for a view drawn into an area of `viewSize`
  // pixels whose lower-left corner is `viewOrigin` (the whole screen by default); z as
  // for the viewport.
  Vector3 WorldToScreenPoint(Vector3 world, Vector2 viewSize, Vector2 viewOrigin = {}) const;
  Vector3 ScreenToWorldPoint(Vector3 screen, Vector2 viewSize, Vector2 viewOrigin = {}) const;
  // Starts on the near plane under the point and runs along the camera's forward axis.
  Ray ViewportPointToRay(Vector2 viewport) const;
  Ray ScreenPointToRay(Vector2 screen, Vector2 viewSize, Vector2 viewOrigin = {}) const;
  // Canvas units with the origin at the canvas centre, for a canvas stretched over the view.
  Vector2 WorldToCanvasPoint(Vector3 world, Vector2 canvasSize) const;

 private:
  float HalfHeight() const;
  float HalfWidth() const;

  std::array<Plane, 6> planes_;
};

}  // namespace engine
