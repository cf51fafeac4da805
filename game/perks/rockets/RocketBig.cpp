/*
 * Flies one rocket to a spot it picks for itself. Firing starts two routines side by side: the
 * self-destruct, and the flight, which chooses the spot, sets up the marker, waits out a delay and
 * then steers. The flight ends when it arrives or once exploded() holds. The marker runs on its
 * own clock, and the rocket keeps a reference to that clock alone.
 */
#include "game/perks/rockets/RocketBig.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/fx/Effect.h"
#include "engine/math/Quaternion.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/units/BattleController.h"
#include "game/battle/units/Unit.h"
#include "game/core/RandomSource.h"
#include "game/perks/rockets/RocketSpot.h"
#include "game/perks/superdrone/RocketRules.h"

namespace varnok {

namespace {

// The marker's own clock: it runs with no end until the rocket goes and then ends the
// marker shortly after, so nothing has to outlive the rocket to remove it.
engine::Effect* AddClock(engine::GameObject& marker) {
  auto* clock = marker.AddComponent<engine::Effect>();
  clock->playOnAwake = false;
  clock->lifetime = 0;
  clock->destroyOnEnd = true;
  clock->Play();
  return clock;
}

}  // namespace

// ExplosionRadiusAbs is a multiple of the hero's Range: 0.5 with a Range of 6 gives 3. Without a
// hero the radius is 0.
float RocketBig::ExplosionRadius() const {
  GameManager* gm = GameManager::Instance();
  const Unit* hero = gm ? gm->Hero.get() : nullptr;
  return ExplosionRadiusAbs * (hero ? hero->CurrentStats.Range() : 0);
}

engine::GameObject* RocketBig::Marker() const {
  const engine::Effect* clock = markerClock_.get();
  return clock ? clock->gameObject() : nullptr;
}

// The target only sets the first facing; the flight never reads it.
void RocketBig::Fire(engine::Vector3 target) {
  Face(target);
  StartRoutine(BigFlightCrt());
  StartRoutine(SelfDestructCrt());
}

engine::Routine RocketBig::BigFlightCrt() {
  // Read once, so the scores and the marker's scale agree even if the hero's Range changes during
  // the flight.
  const float radius = ExplosionRadius();
  {
    // This block closes before the first co_await, so the raw manager and battle pointers are not
    // carried across a suspension.
    GameManager* gm = GameManager::Instance();
    BattleController* bc = gm ? gm->bc.get() : nullptr;
    auto countNear = [&](engine::Vector3 spot) {
      if (bc == nullptr) return 0;
      int near = 0;
      const UnitList enemies = bc->GetEnemyInScreen(BattleSide::Friend);
      for (const Unit* enemy : enemies)
        if (RocketRules::InBlast(engine::Vector3::Distance(spot, enemy->position()), radius)) ++near;
      return near;
    };
    spot_ = RocketSpot::Best(
        [&] {
          // Drawn in its own statement, so the direction comes before the distance; as two
          // arguments of one call their order would be unspecified.
          const engine::Vector2 inCircle = EngineRandom().insideUnitCircle();
          return RocketSpot::Candidate(inCircle, EngineRandom().Range(MinRadius, MaxRadius));
        },
        countNear);
    if (areaRangeTemplate) {
      engine::Transform* holder = gm ? gm->UnitHolder() : nullptr;
      if (engine::GameObject* marker = engine::Instantiate(*areaRangeTemplate, holder)) {
        marker->transform()->SetPosition(spot_);
        marker->transform()->SetLocalScale({radius, radius, radius});
        markerClock_ = AddClock(*marker);
      }
    }
  }

  co_await engine::WaitForSeconds(AutoTargetDelay());
  while (!exploded()) {
    engine::Transform* self = transform();
    const engine::Vector3 forward =
        RocketRules::Turn(self->forward(), spot_ - self->position(), RotateSpeed(), engine::Time::deltaTime());
    if (forward.sqrMagnitude() > 1e-10f) self->SetRotation(engine::Quaternion::LookRotation(forward));
    if (RocketRules::Arrived(self->position(), spot_, ExplosionDistance)) {
      Explode();
      co_return;
    }
    co_await engine::WaitForFrame();
  }
}

// The rocket goes in the frame it blows up (or with the level): its marker follows shortly.
void RocketBig::OnDestroy() {
  // Lifetime counts from the clock's start, not from now: a clock at 1.5 gets 1.75, while a bare
  // 0.25 would already be past.
  if (engine::Effect* clock = markerClock_.get()) clock->lifetime = clock->time() + kMarkerAfterBlast;
}

}  // namespace varnok
