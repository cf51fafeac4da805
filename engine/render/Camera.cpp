#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// The portrait reference size until a front end reports its own.
Vector2 gScreen{1080, 1920};
}  // namespace

Camera* Camera::main() {
  Engine* e = Engine::Current();
  if (e == nullptr) return nullptr;
  Camera* first = nullptr;
  for (Camera* c : e->scene().FindObjectsOfType<Camera>()) {
    if (!c->enabled()) continue;
    if (c->gameObject()->CompareTag("MainCamera")) return c;
    if (first == nullptr) first = c;
  }
  return first;
}

Vector2 Camera::screenSize() { return gScreen; }
void Camera::SetScreenSize(Vector2 pixels) {
  if (pixels.x > 0 && pixels.y > 0) gScreen = pixels;
}

const CameraView& Camera::view() {
  const uint64_t frame = Time::frameCount();
  if (frame != viewFrame_) {
    viewFrame_ = frame;
    view_.orthographicSize = orthographicSize;
    view_.aspect = gScreen.x / gScreen.y;
    view_.nearClipPlane = nearClipPlane;
    view_.farClipPlane = farClipPlane;
    view_.position = transform()->position();
    view_.rotation = transform()->rotation();
    view_.Update();
  }
  return view_;
}

}  // namespace engine
