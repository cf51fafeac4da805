/*
 * Drops meteors in the live battle. The perk's runtime holds the burst clock, stepped by a
 * per-frame subscription, and each due shot starts its own routine. That routine fixes the impact
 * point, shows the meteor and its circle, waits, deals the damage, waits again and destroys both
 * objects, so several meteors can be in flight at once.
 */
#include "game/perks/meteor/Perk_MeteorRain.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/battle/units/BattleController.h"
#include "game/battle/units/Unit.h"

namespace varnok {

namespace {

// A marker object at `point` under the unit holder, unrotated; null without a template.
engine::GameObject* Place(const engine::TemplateRef& tmpl, engine::Vector3 point, engine::Transform* holder) {
  if (!tmpl) return nullptr;
  engine::GameObject* object = engine::Instantiate(*tmpl, holder);
  if (object == nullptr) return nullptr;
  object->transform()->SetPosition(point);
  object->transform()->SetRotation(engine::Quaternion::identity());
  return object;
}

}  // namespace

engine::Vector3 Perk_MeteorRain::SpawnPoint(engine::Vector3 center, engine::Vector2 inCircle, float rangeDraw,
                                            float heroRange) {
  const float length = inCircle.magnitude();
  // A draw at the centre has no direction and would divide by zero, so the meteor then lands on
  // the centre itself.
  const engine::Vector2 direction = length > 1e-5f ? inCircle / length : engine::Vector2::zero();
  // Only the direction of inCircle counts: (0.3, 0.4) becomes (0.6, 0.8), and with rangeDraw 0.5
  // and heroRange 10 the offset is (3, 0, 4).
  const float distance = rangeDraw * heroRange;
  return center + engine::Vector3(direction.x * distance, 0, direction.y * distance);
}

void Perk_MeteorRain::OnApply() {
  Runtime& runtime = Runtimes().Make<Runtime>(*this);
  runtime.burst.Start(BurstSettings());
  Runtime* self = &runtime;
  JoinUpdate(runtime, [this, self](float dt) { OnUpdate(*self, dt); });
}

void Perk_MeteorRain::OnRemove() {
  // The update callback captures the runtime's address, so it must stop once the perk is removed.
  if (Runtime* runtime = Runtimes().Find<Runtime>(*this)) runtime->update.Unsubscribe();
}

void Perk_MeteorRain::OnUpdate(Runtime& runtime, float dt) {
  if (runtime.burst.Step(dt, BurstSettings(), EngineRandom(), Battle() != nullptr)) StartManagerRoutine(ShootCrt());
}

engine::Routine Perk_MeteorRain::ShootCrt() const {
  engine::Vector3 impact;
  {
    const Unit* hero = Hero();
    if (hero == nullptr) co_return;
    // The point is fixed at launch; a hero who moves during the delay does not shift the impact.
    impact = GetSpawnPosition(hero->position(), hero->CurrentStats.Range(), EngineRandom());
  }

  engine::Transform* holder = UnitHolder();
  const engine::Ref<engine::GameObject> meteor = Place(meteorTemplate, impact, holder);
  const engine::Ref<engine::GameObject> circle = Place(circleTemplate, impact, holder);
  if (engine::GameObject* c = circle.get()) {
    const engine::Vector3 scale = c->transform()->localScale();
    // The radius goes into the two ground axes, while the template's own height scale is kept.
    c->transform()->SetLocalScale({damageRadius, scale.y, damageRadius});
  }

  co_await engine::WaitForSeconds(damageDelay);
  // The battle is looked up again because it may have ended during the wait.
  BattleController* bc = Battle();
  if (bc == nullptr) co_return;
  {
    // A snapshot, released before the next wait: a kill leaves the living lists, not this loop.
    Unit* attacker = Hero();
    // Damage is worked out at impact, so it follows the hero's stats of that moment, not those at
    // launch.
    const float damage = HitDamage(damageMod, damageConst);
    const UnitList enemies = bc->GetEnemyInScreen(BattleSide::Friend);
    for (Unit* enemy : enemies) {
      if (enemy == nullptr || !enemy->Alive() || !InImpact(impact, enemy->position())) continue;
      bc->ProcessDamage(attacker, damage, enemy, statName);
    }
  }

  co_await engine::WaitForSeconds(destroyDelay);
  engine::Destroy(meteor);
  engine::Destroy(circle);
}

}  // namespace varnok
