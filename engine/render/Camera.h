#pragma once
// The scene camera: an orthographic view placed by its object's transform. It draws into
// the letterbox of the reference screen (ScreenFit), where the UI canvas sits too, so its
// view has the reference shape whatever the window's: the battle sees the same field, and
// world points stay under the same canvas points, at every window size. The view volume is
// rebuilt at most once per frame, so on-screen tests over many units stay cheap.
#include "engine/core/Component.h"
#include "engine/math/CameraView.h"
#include "engine/math/Vector.h"
#include "engine/render/DrawList.h"

namespace engine {

class Camera : public Component {
 public:
  float orthographicSize = 5;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;

  // The camera tagged "MainCamera", else the first enabled camera; null when none.
  static Camera* main();

  // The size in pixels of the screen the camera draws on (the window, or the headless screen).
  static Vector2 screenSize();
  static void SetScreenSize(Vector2 pixels);
  // The part of the screen the camera draws into, in screen points (pixels from the
  // bottom left): the reference screen's letterbox.
  static DrawRect pixelRect();

  // This frame's view (rebuilt on the first call of each frame).
  const CameraView& view();
  // Makes the next query rebuild the view: for code that moves the camera and asks what is
  // on screen within the same frame.
  void InvalidateView() { viewFrame_ = ~uint64_t{0}; }
  bool InScreen(Vector3 world, float margin = 0) { return view().InView(world, margin); }
  Vector3 WorldToViewportPoint(Vector3 world) { return view().WorldToViewportPoint(world); }
  Vector3 ViewportToWorldPoint(Vector3 viewport) { return view().ViewportToWorldPoint(viewport); }
  // Screen points: pixels from the screen's bottom left; the bars beside the letterbox lie
  // outside the viewport's 0..1.
  Vector3 WorldToScreenPoint(Vector3 world);
  Vector3 ScreenToWorldPoint(Vector3 screen);
  Ray ScreenPointToRay(Vector2 screen);
  Vector2 WorldToCanvasPoint(Vector3 world, Vector2 canvasSize) { return view().WorldToCanvasPoint(world, canvasSize); }

 private:
  CameraView view_;
  uint64_t viewFrame_ = ~uint64_t{0};
};

}  // namespace engine
