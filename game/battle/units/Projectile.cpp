/*
 * Fire checks its inputs, fixes the flight time and starts Flight, which places the object by the
 * share of time elapsed rather than by speed. The end point is read again at each step, so a
 * moving target changes the shot's real speed, not its arrival time.
 */
#include "game/battle/units/Projectile.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Scene.h"
#include "game/battle/units/Unit.h"
#include "game/battle/units/UnitAbility.h"
#include "game/core/HelperRoutines.h"

namespace varnok {

void Projectile::Fire(Unit* from, Unit* target, IProjectileHitListener* listener, engine::Object* listenerOwner) {
  if (from == nullptr || target == nullptr) {
    engine::Destroy(gameObject());
    return;
  }
  engine::GameObject* start = from->GetChildByName("ProjectileSpawnPoint");
  if (muzzleFX) engine::Instantiate(*muzzleFX, start->transform());

  target_ = target;
  aim_ = target->GetChildByName("ProjectileHitPoint");
  listener_ = listener;
  // The listener is a raw pointer, so a Ref to its owner is kept to tell on arrival whether the
  // pointer may still be used.
  listenerOwner_ = listenerOwner != nullptr ? listenerOwner : static_cast<engine::Object*>(from);

  const engine::Vector3 posFrom = start->transform()->position();
  lastAim_ = aim_->transform()->position();
  // At speed 10 with a modifier of 2, a target 5 units away is reached in 0.25 s.
  const float rate = speed * (listener != nullptr ? listener->GetSpeedMod() : 1.0f);
  const float distance = engine::Vector3::Distance(posFrom, target->position());
  // A shot without speed arrives at once rather than hanging in the air for ever.
  float flightTime = rate > 0 ? distance / rate : 0.0f;
  // A tiny rate can overflow the division to infinity, which would keep the shot in flight for
  // ever.
  if (!std::isfinite(flightTime)) flightTime = 0;
  transform()->SetPosition(posFrom);
  StartRoutine(Flight(posFrom, flightTime));
}

engine::Routine Projectile::Flight(engine::Vector3 posFrom, float flightTime) {
  co_await Helper::Crt(flightTime, [this, posFrom](float f) {
    if (engine::GameObject* aim = aim_.get()) lastAim_ = aim->transform()->position();
    const float k = std::clamp(f, 0.0f, 1.0f);
    // The sine lifts the straight path: at f = 0.5 and hOver 1 the shot is 1 unit above the
    // midpoint.
    const engine::Vector3 pos = posFrom + (lastAim_ - posFrom) * k +
                                engine::Vector3::up() * (hOver * std::sin(std::numbers::pi_v<float> * f));
    transform()->SetPosition(pos);
    const engine::Vector3 look = lastAim_ - pos;
    // Once the shot sits on its aim point there is no direction to face, so the last rotation
    // stays.
    if (look.sqrMagnitude() > 1e-10f) transform()->SetRotation(engine::Quaternion::LookRotation(look));
  });
  Unit* target = target_.get();
  if (target != nullptr && listener_ != nullptr && listenerOwner_) listener_->OnProjectileHit(target);
  engine::Destroy(gameObject());
}

}  // namespace varnok
