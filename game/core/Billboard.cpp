/*
 * Copies the main camera's whole rotation, roll included; without a main camera the last rotation
 * stays.
 */
#include "game/core/Billboard.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace varnok {

void Billboard::LateUpdate() {
  if (engine::Camera* camera = engine::Camera::main()) transform()->SetRotation(camera->transform()->rotation());
}

}  // namespace varnok
