/*
 * Turns hero bullet hits into chains of hopping bullets. OnApply subscribes to the hero's
 * OnBulletHit; a hit that passes the chance roll starts `count` copies of RicochetCrt, which share
 * a start and a first damage but draw their targets separately. Each hop picks a target, flies a
 * bullet to it frame by frame, deals damage and makes that target the start of the next hop. Units
 * and objects can vanish between frames, so the routine keeps them in Refs and checks these again
 * after every wait.
 */
#include "game/perks/ricochet/Perk_Ricochet.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/battle/units/BattleController.h"
#include "game/battle/units/Unit.h"
#include "game/core/RandomSource.h"

namespace varnok {

namespace {

constexpr const char* kHitPoint = "ProjectileHitPoint";

// Units without the named child are aimed at by their own transform, so the result is never the
// missing child.
engine::Transform* HitPointOf(Unit& unit) {
  engine::GameObject* point = unit.GetChildByName(kHitPoint);
  return point ? point->transform() : unit.transform();
}

}  // namespace

void Perk_Ricochet::OnApply() {
  PerkRuntime& runtime = Runtimes().Make<PerkRuntime>(*this);
  Unit* hero = Hero();
  if (hero == nullptr) {
    engine::LogWarning("Perk_Ricochet \"{}\": no hero to follow", title);
    return;
  }
  runtime.update = hero->OnBulletHit.Subscribe([this](Unit* enemy) { OnBulletHit(enemy); });
}

void Perk_Ricochet::OnRemove() {
  // Chains already under way finish on their own.
  if (PerkRuntime* runtime = Runtimes().Find<PerkRuntime>(*this)) runtime->update.Unsubscribe();
}

void Perk_Ricochet::OnBulletHit(Unit* enemy) {
  if (enemy == nullptr) return;
  if (!(EngineRandom().value() < activateChance)) return;
  // Damage and start point are taken once, at the hit: later changes to the hero's stats do not
  // reach chains already started.
  const float damage = HitDamage(damageMod, damageConst);
  const engine::Vector3 point = HitPointOf(*enemy)->position();
  for (int i = 0; i < count; ++i) StartManagerRoutine(RicochetCrt(engine::Ref<Unit>(enemy), point, damage));
}

engine::Routine Perk_Ricochet::RicochetCrt(engine::Ref<Unit> enemy, engine::Vector3 enemyPoint, float damage) const {
  engine::Ref<Unit> current = enemy;
  // Where the chain stands: the current enemy's position and hit point, kept for when that
  // enemy is gone (the chain continues from where it was).
  engine::Vector3 currentPosition = enemy ? enemy->position() : enemyPoint;
  engine::Vector3 currentPoint = enemyPoint;

  // A fractional stepCount gives one more hop: 2.5 allows hops 0, 1 and 2.
  for (int hop = 0; static_cast<float>(hop) < stepCount; ++hop) {
    engine::Ref<Unit> next;
    engine::Ref<engine::Transform> flyTo;
    {
      BattleController* bc = Battle();
      if (bc == nullptr) co_return;
      if (Unit* c = current.get()) {
        currentPosition = c->position();
        currentPoint = HitPointOf(*c)->position();
      }
      UnitList candidates = bc->GetEnemyInScreen(BattleSide::Friend);
      const Unit* exclude = current.get();
      // Reach is measured between unit positions, not hit points. Once the last enemy is gone
      // `exclude` is null and shuts nobody out, while currentPosition still holds the place it was
      // last seen.
      candidates.Filter([&](Unit* u) {
        return u != exclude && u->Alive() && engine::Vector3::Distance(u->position(), currentPosition) <= stepRange;
      });
      if (candidates.empty()) co_return;
      Unit* picked = candidates[static_cast<size_t>(EngineRandom().Range(0, static_cast<int>(candidates.size())))];
      next = picked;
      flyTo = HitPointOf(*picked);
    }

    const engine::Vector3 flyFrom = currentPoint;
    engine::Ref<engine::GameObject> bullet;
    if (bulletTemplate) bullet = engine::Instantiate(*bulletTemplate, UnitHolder());
    // The flight time is fixed at the start of the hop, though the target may move. A hop of 6
    // units at speed 3 takes 2 seconds, and after 0.5 seconds the bullet is a quarter of the way
    // to wherever the target then stands.
    const float time = FlightTime(engine::Vector3::Distance(flyFrom, flyTo->position()));
    engine::Vector3 target = flyTo->position();
    for (float elapsed = 0;;) {
      const Unit* n = next.get();
      if (n == nullptr || !n->Alive()) {
        engine::Destroy(bullet);
        co_return;
      }
      // Without a template the hop still runs its time and strikes, only unseen; with one, a
      // missing bullet means it was destroyed, and the chain stops.
      if (bulletTemplate && !bullet) co_return;  // gone with the level
      if (const engine::Transform* to = flyTo.get()) target = to->position();
      const float progress = time > 0 ? std::clamp(elapsed / time, 0.0f, 1.0f) : 1.0f;
      if (engine::GameObject* b = bullet.get()) {
        const engine::Vector3 path = target - flyFrom;
        // A path of almost no length has no direction to look along, so the bullet keeps its
        // rotation.
        if (path.sqrMagnitude() > 1e-8f) b->transform()->SetRotation(engine::Quaternion::LookRotation(path));
        b->transform()->SetPosition(flyFrom + path * progress);
      }
      if (progress >= 1) break;
      co_await engine::WaitForFrame();
      elapsed += engine::Time::deltaTime();
    }
    engine::Destroy(bullet);

    Unit* struck = next.get();
    BattleController* bc = Battle();
    if (struck == nullptr || bc == nullptr) co_return;
    if (hitFX)
      if (engine::GameObject* fx = engine::Instantiate(*hitFX, UnitHolder())) fx->transform()->SetPosition(target);
    bc->ProcessDamage(Hero(), damage, struck, statName);
    // Fades after the strike, so the first target takes the full amount: 10 with a fade of 0.5
    // deals 10, 5, 2.5.
    damage *= damageStepFade;
    current = next;
  }
}

}  // namespace varnok
