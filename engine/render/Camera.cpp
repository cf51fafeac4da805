/*
 * Converts between world and screen points by pairing a view cached per frame with the letterbox
 * of the shared screen size. The conversions follow a new screen size at once, but a moved
 * transform only when the frame number changes or InvalidateView has run.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/ScreenFit.h"

namespace engine {

namespace {
// The reference screen until a front end reports its own.
Vector2 gScreen = kReferenceScreenSize;
}  // namespace

Camera* Camera::main() {
  Engine* e = Engine::Current();
  if (e == nullptr) return nullptr;
  Camera* first = nullptr;
  for (Camera* c : e->scene().FindObjectsOfType<Camera>()) {
    if (!c->enabled()) continue;
    // An enabled tagged camera wins even when an untagged one was found earlier.
    if (c->gameObject()->CompareTag("MainCamera")) return c;
    if (first == nullptr) first = c;
  }
  return first;
}

Vector2 Camera::screenSize() { return gScreen; }
void Camera::SetScreenSize(Vector2 pixels) {
  // A size with a zero or negative side is ignored and the last one stays, which keeps the
  // letterbox scale above zero.
  if (pixels.x > 0 && pixels.y > 0) gScreen = pixels;
}

DrawRect Camera::pixelRect() {
  // The letterbox counts from the top; screen points count from the bottom.
  const DrawRect box = ScreenFit::Letterbox(gScreen);
  // On a 1080 x 2120 screen the box is 1920 high and starts 100 from the top, so y is 2120 - 100 -
  // 1920 = 100.
  return {box.x, gScreen.y - box.y - box.height, box.width, box.height};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) {
  const DrawRect r = pixelRect();
  return view().WorldToScreenPoint(world, {r.width, r.height}, {r.x, r.y});
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) {
  const DrawRect r = pixelRect();
  return view().ScreenToWorldPoint(screen, {r.width, r.height}, {r.x, r.y});
}

Ray Camera::ScreenPointToRay(Vector2 screen) {
  const DrawRect r = pixelRect();
  return view().ScreenPointToRay(screen, {r.width, r.height}, {r.x, r.y});
}

const CameraView& Camera::view() {
  const uint64_t frame = Time::frameCount();
  if (frame != viewFrame_) {
    viewFrame_ = frame;
    view_.orthographicSize = orthographicSize;
    view_.aspect = kReferenceScreenSize.x / kReferenceScreenSize.y;
    view_.nearClipPlane = nearClipPlane;
    view_.farClipPlane = farClipPlane;
    view_.position = transform()->position();
    view_.rotation = transform()->rotation();
    view_.Update();
  }
  return view_;
}

}  // namespace engine
