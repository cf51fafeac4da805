#pragma once
// A shot in flight: it leaves the shooter's "ProjectileSpawnPoint", follows the target's
// "ProjectileHitPoint" on an arc hOver high, and tells its listener on arrival, then
// destroys itself. The flight time is fixed at launch from the distance and the speed.

#include "engine/core/Component.h"
#include "engine/templates/Template.h"

namespace varnok {

class IProjectileHitListener;
class Unit;

class Projectile : public engine::Component {
 public:
  float speed = 10;  // world units per second; 0 or less arrives at once
  float hOver = 1;   // height of the arc
  engine::TemplateRef muzzleFX;

  // Starts the flight. `listener` is told on arrival while `listenerOwner` (the object that
  // owns it; the shooter when null) still exists. A target destroyed in flight ends the
  // flight quietly at its last position, telling nobody.
  void Fire(Unit* from, Unit* target, IProjectileHitListener* listener, engine::Object* listenerOwner = nullptr);

 private:
  engine::Routine Flight(engine::Vector3 posFrom, float flightTime);

  engine::Ref<Unit> target_;
  engine::Ref<engine::GameObject> aim_;
  engine::Vector3 lastAim_;
  IProjectileHitListener* listener_ = nullptr;  // valid while listenerOwner_ is
  engine::Ref<engine::Object> listenerOwner_;
};

}  // namespace varnok
