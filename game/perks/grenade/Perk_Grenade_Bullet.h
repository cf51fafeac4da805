#pragma once
// A thrown item in flight (a grenade, a molotov bottle): it flies an arc from the thrower
// to a ground point and, on arrival, runs what the thrower gave it and goes. The flight is
// hosted on the bullet itself, so a volley stopped by a wave win still lets thrown items
// land, and a bullet destroyed with the level simply never arrives.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"

namespace varnok {

class Perk_Grenade_Bullet : public engine::Component {
 public:
  // Starts the flight from `from` to `to` at `speed` units per second on an arc `h` high;
  // `onReach` runs on arrival, then the bullet is destroyed. A speed of 0 or less lands
  // at once.
  void Fire(engine::Vector3 from, engine::Vector3 to, float speed, float h, std::function<void()> onReach);

 private:
  engine::Routine FireCrt(engine::Vector3 from, engine::Vector3 to, float speed, float h, std::function<void()> onReach);
};

}  // namespace varnok
