/*
 * Each step of a shake writes an absolute position, camPos plus a fresh random offset, so
 * overlapping routines overwrite each other instead of adding up.
 */
#include "game/battle/units/CameraShaker.h"

#include <cmath>
#include <numbers>

#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "game/core/HelperRoutines.h"

namespace varnok {

namespace {
engine::Ref<CameraShaker> gInstance;
}

std::function<bool()> CameraShaker::isAnyPopups;

CameraShaker* CameraShaker::Instance() { return gInstance.get(); }

void CameraShaker::OnEnable() { gInstance = this; }

void CameraShaker::Shake() {
  if (isActiveAndEnabled()) StartRoutine(ShakeRoutine());
}

engine::Routine CameraShaker::ShakeRoutine() {
  engine::Camera* main = engine::Camera::main();
  if (main == nullptr) co_return;
  // Held as a Ref because the camera may be destroyed while the routine waits; each step looks it
  // up again.
  const engine::Ref<engine::Camera> camera = main;
  co_await Helper::Crt(time, [this, camera](float f) {
    engine::Camera* cam = camera.get();
    if (cam == nullptr) return;
    const float p = isAnyPopups && isAnyPopups() ? 0.0f : power;
    // At f = 0.25 the sine is about 0.71, so with power 0.25 the offset is at most about 0.18
    // long.
    const engine::Vector3 offset = engine::Random::insideUnitSphere() * (std::sin(std::numbers::pi_v<float> * f) * p);
    cam->transform()->SetPosition(camPos + offset);
  });
  if (engine::Camera* cam = camera.get()) cam->transform()->SetPosition(camPos);
}

}  // namespace varnok
