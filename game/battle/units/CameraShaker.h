#pragma once
// Shakes the main camera briefly around its rest position: the offset is 0 at the start
// and end and largest midway, and nothing moves while a popup is open. Shakes may overlap;
// the last to finish leaves the camera exactly at camPos.
#include <functional>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace varnok {

class CameraShaker : public engine::Component {
 public:
  float power = 0.25f;  // largest offset in world units
  float time = 0.25f;   // seconds of battle time
  engine::Vector3 camPos{0, -2, 0};

  // The shaker that became active last.
  static CameraShaker* Instance();
  // True while a popup is open; the screens install it. Unset: never.
  static std::function<bool()> isAnyPopups;

  void Shake();

  void OnEnable() override;

 private:
  engine::Routine ShakeRoutine();
};

}  // namespace varnok
