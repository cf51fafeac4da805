/*
 * Moves a live rocket, steers it and deals its blast. Update carries it along its forward, while
 * two routines started by Fire run beside it: one waits, picks a target and turns that forward,
 * the other counts down the rocket's life. Both end in Explode, where the shared exploded_ flag
 * lets only the first of them do damage. FlightOf stands apart and needs no live rocket, only the
 * template's JSON.
 */
#include "game/perks/superdrone/Rocket.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/units/BattleController.h"
#include "game/battle/units/Unit.h"
#include "game/core/RandomSource.h"
#include "game/perks/superdrone/RocketRules.h"
#include "engine/templates/TemplateComponent.h"

namespace varnok {

namespace {

BattleController* RunningBattle() {
  GameManager* gm = GameManager::Instance();
  return gm ? gm->bc.get() : nullptr;
}

}  // namespace

std::optional<Rocket::Flight> Rocket::FlightOf(const engine::RawAsset& tmpl) {
  // Plain numbers, read straight from the JSON: no other asset needs resolving for them.
  const engine::Json* component = engine::TemplateComponent::Find<Rocket>(tmpl);
  if (component == nullptr) return std::nullopt;
  Flight flight;
  // An entry that is absent or not a number leaves the default in place, so a template without
  // "speed" flies at 5.
  auto number = [component](const char* name, float& out) {
    if (auto it = component->find(name); it != component->end() && it->is_number()) out = it->get<float>();
  };
  number("speed", flight.speed);
  number("rotateSpeed", flight.rotateSpeed);
  number("autoTargetDelay", flight.autoTargetDelay);
  number("selfDestructDelay", flight.lifeTime);
  return flight;
}

void Rocket::Update() {
  if (exploded_) return;
  engine::Transform* t = transform();
  t->Translate(t->forward() * (engine::Time::deltaTime() * speed));
}

void Rocket::Face(engine::Vector3 point) {
  const engine::Vector3 look = point - transform()->position();
  // A point within about 1e-5 of the rocket gives no usable direction, so the rotation stays as it
  // is.
  if (look.sqrMagnitude() > 1e-10f) transform()->SetRotation(engine::Quaternion::LookRotation(look));
}

void Rocket::Fire(engine::Vector3 target) {
  Face(target);
  StartRoutine(FlightCrt());
  StartRoutine(SelfDestructCrt());
}

// Only turns the rocket and checks for arrival; Update does the moving. With no enemy on screen it
// looks again every frame while the rocket flies straight on.
engine::Routine Rocket::FlightCrt() {
  co_await engine::WaitForSeconds(autoTargetDelay);
  while (!exploded_) {
    if (!target_) {
      if (BattleController* bc = RunningBattle()) {
        const UnitList enemies = bc->GetEnemyInScreen(BattleSide::Friend);
        if (!enemies.empty())
          target_ = enemies[static_cast<size_t>(EngineRandom().Range(0, static_cast<int>(enemies.size())))];
      }
    }
    if (Unit* t = target_.get(); t != nullptr && t->Alive()) {
      engine::Transform* self = transform();
      const engine::Vector3 to = t->position() - self->position();
      // The turn is capped per frame: at 1 radian a second and a frame of 0.02 s it is at most
      // 0.02 radians, so a fast target can be overshot and circled.
      const engine::Vector3 forward = RocketRules::Turn(self->forward(), to, rotateSpeed, engine::Time::deltaTime());
      if (forward.sqrMagnitude() > 1e-10f) self->SetRotation(engine::Quaternion::LookRotation(forward));
      if (RocketRules::Arrived(self->position(), t->position(), ExplosionDistance)) {
        Explode();
        co_return;
      }
    } else {
      // A dead target is dropped; the next one is chosen in the next frame.
      target_ = nullptr;
    }
    co_await engine::WaitForFrame();
  }
}

engine::Routine Rocket::SelfDestructCrt() {
  co_await engine::WaitForSeconds(selfDestructDelay);
  Explode();
}

void Rocket::Explode() {
  if (exploded_) return;
  // Set before any damage is dealt, so a call that comes back here during the blast returns at
  // once.
  exploded_ = true;
  const engine::Vector3 at = transform()->position();
  const float radius = ExplosionRadius();
  if (BattleController* bc = RunningBattle()) {
    GameManager* gm = GameManager::Instance();
    Unit* hero = gm ? gm->Hero.get() : nullptr;
    // A snapshot: a unit the blast kills leaves the living lists, not this loop.
    const UnitList enemies = bc->GetEnemyInScreen(BattleSide::Friend);
    // Alive is tested again for each unit, as an earlier hit in this loop may have changed it. The
    // radius is exclusive: with radius 1, an enemy at exactly 1 is spared.
    for (Unit* enemy : enemies)
      if (enemy->Alive() && RocketRules::InBlast(engine::Vector3::Distance(enemy->position(), at), radius))
        bc->ProcessDamage(hero, Damage, enemy, kSource);
  }
  if (explosionFX)
    if (engine::GameObject* fx = engine::Instantiate(*explosionFX)) {
      fx->transform()->SetPosition(at);
      fx->transform()->SetLocalScale({radius, radius, radius});
    }
  engine::Destroy(gameObject());
}

}  // namespace varnok
