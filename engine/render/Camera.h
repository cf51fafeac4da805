#pragma once
// The scene camera: an orthographic view placed by its object's transform. The view volume
// is rebuilt at most once per frame, so on-screen tests over many units stay cheap.
#include "engine/core/Component.h"
#include "engine/math/CameraView.h"
#include "engine/math/Vector.h"

namespace engine {

class Camera : public Component {
 public:
  float orthographicSize = 5;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;

  // The camera tagged "MainCamera", else the first enabled camera; null when none.
  static Camera* main();

  // The size in pixels of what the camera draws to (the window, or the headless screen).
  static Vector2 screenSize();
  static void SetScreenSize(Vector2 pixels);

  // This frame's view (rebuilt on the first call of each frame).
  const CameraView& view();
  bool InScreen(Vector3 world, float margin = 0) { return view().InView(world, margin); }
  Vector3 WorldToViewportPoint(Vector3 world) { return view().WorldToViewportPoint(world); }
  Vector3 WorldToScreenPoint(Vector3 world) { return view().WorldToScreenPoint(world, screenSize()); }
  Vector3 ScreenToWorldPoint(Vector3 screen) { return view().ScreenToWorldPoint(screen, screenSize()); }
  Ray ScreenPointToRay(Vector2 screen) { return view().ScreenPointToRay(screen, screenSize()); }
  Vector2 WorldToCanvasPoint(Vector3 world, Vector2 canvasSize) { return view().WorldToCanvasPoint(world, canvasSize); }

 private:
  CameraView view_;
  uint64_t viewFrame_ = ~uint64_t{0};
};

}  // namespace engine
