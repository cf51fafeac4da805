/*
 * Flies a thrown item along its arc in a routine on the item itself, then runs the arrival
 * callback and destroys the object.
 */
#include "game/perks/grenade/Perk_Grenade_Bullet.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/core/HelperRoutines.h"
#include "game/perks/grenade/GrenadeRules.h"

namespace varnok {

void Perk_Grenade_Bullet::Fire(engine::Vector3 from, engine::Vector3 to, float speed, float h,
                               std::function<void()> onReach) {
  StartRoutine(FireCrt(from, to, speed, h, std::move(onReach)));
}

engine::Routine Perk_Grenade_Bullet::FireCrt(engine::Vector3 from, engine::Vector3 to, float speed, float h,
                                             std::function<void()> onReach) {
  transform()->SetPosition(from);
  // Timed over the straight line, so a higher arc takes no longer: 6 units at speed 3 take 2
  // seconds.
  const float time = GrenadeRules::FlightTime(engine::Vector3::Distance(from, to), speed);
  co_await Helper::Crt(time, [this, from, to, h](float p) {
    transform()->SetPosition(GrenadeRules::ArcPoint(from, to, h, p));
  });
  // Runs before the object is destroyed; an empty callback is skipped.
  if (onReach) onReach();
  engine::Destroy(gameObject());
}

}  // namespace varnok
