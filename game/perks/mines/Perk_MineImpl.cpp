/*
 * Runs the life of one laid mine as a single chain of routines: place, grow in, arm, watch, burn
 * the fuse, blast, destroy itself. The battle and hero are fetched anew through the game manager
 * wherever they are needed, since either may vanish during a wait. The watch state decides when
 * the chain moves from waiting to exploding.
 */
#include "game/perks/mines/Perk_MineImpl.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/units/BattleController.h"
#include "game/battle/units/Unit.h"
#include "game/core/Easing.h"
#include "game/core/HelperRoutines.h"
#include "game/core/RandomSource.h"

namespace varnok {

namespace {

BattleController* RunningBattle() {
  GameManager* gm = GameManager::Instance();
  return gm ? gm->bc.get() : nullptr;
}

Unit* RunningHero() {
  GameManager* gm = GameManager::Instance();
  return gm ? gm->Hero.get() : nullptr;
}

void Show(const engine::Ref<engine::GameObject>& part, bool visible) {
  if (engine::GameObject* o = part.get()) o->SetActive(visible);
}

}  // namespace

void Perk_MineImpl::Setup(const Perk_Mine& perk) {
  // The tuning must be copied before the routine starts, because the routine reads only the copy.
  tuning_ = perk.Tuning();
  StartRoutine(SetupCrt());
}

void Perk_MineImpl::SetActive(bool active) {
  active_ = active;
  Show(scaleObj, active);
  Show(activeObj, active);
  Show(inactiveObj, !active);
}

bool Perk_MineImpl::EnemyInReach() const {
  BattleController* bc = RunningBattle();
  if (bc == nullptr) return false;
  const engine::Vector3 at = transform()->position();
  const UnitList enemies = bc->GetEnemyInScreen(BattleSide::Friend);
  return std::any_of(enemies.begin(), enemies.end(), [&](const Unit* u) {
    return u->Alive() && MineRules::InReach(at, u->position(), tuning_.expRadius);
  });
}

engine::Routine Perk_MineImpl::SetupCrt() {
  SetActive(false);

  const engine::Vector2 inCircle = EngineRandom().insideUnitCircle();
  const float distance = EngineRandom().Range(tuning_.minRadius, tuning_.maxRadius);
  transform()->SetPosition(MineRules::LayPoint(inCircle, distance));

  // The template's scale has to be read before it is zeroed, as it is the size the mine grows back
  // to.
  const engine::Vector3 fullScale = transform()->localScale();
  transform()->SetLocalScale(engine::Vector3::zero());
  co_await Helper::Crt(tuning_.scaleTime, [this, fullScale](float p) {
    transform()->SetLocalScale(fullScale * std::clamp(Easing::Bounce::Out(p), 0.0f, 1.0f));
  });

  if (engine::GameObject* marker = scaleObj.get()) {
    marker->SetActive(true);
    // The marker is scaled by the diameter: expRadius 1.5 multiplies its template scale by 3.
    const engine::Vector3 markerScale = marker->transform()->localScale() * (tuning_.expRadius * 2);
    marker->transform()->SetLocalScale(engine::Vector3::zero());
    const engine::Ref<engine::GameObject> markerRef = marker;
    co_await Helper::Crt(tuning_.activateDelay, [markerRef, markerScale](float p) {
      if (engine::GameObject* m = markerRef.get()) m->transform()->SetLocalScale(markerScale * p);
    });
  } else {
    // A mine without a marker still takes the full activateDelay to arm.
    co_await Helper::Crt(tuning_.activateDelay, nullptr);
  }

  SetActive(true);
  // One wait for both ways of going off, so a life that ends in the frame an enemy steps
  // in sets the mine off once. An enemy already in reach sets it off at once; after that
  // it looks every kLookPeriod seconds. A battle that ends sets every armed mine off.
  watch_.Arm(tuning_.lifeTime);
  // Both start at 0, so the first pass looks for enemies at once and takes nothing off the life.
  float dt = 0;
  float untilLook = 0;
  while (true) {
    untilLook -= dt;
    bool trigger = false;
    // With frames of 0.04 s, the 0.1 s period falls to 0.06, 0.02 and then -0.02, so the next look
    // comes on the third frame. Frames without a look pass false and only count down the life; a
    // lifeTime of 0 goes off in the first pass.
    if (untilLook <= 0) {
      untilLook = MineRules::kLookPeriod;
      trigger = RunningBattle() == nullptr || EnemyInReach();
    }
    if (watch_.Step(dt, trigger)) break;
    co_await engine::WaitForFrame();
    dt = engine::Time::deltaTime();
  }
  co_await ExplosionCrt();
}

engine::Routine Perk_MineImpl::ExplosionCrt() {
  SetActive(false);
  co_await engine::WaitForSeconds(tuning_.expDelay);

  // If the battle is gone when the fuse ends, no damage is dealt, but the effect still plays and
  // the mine still goes.
  if (BattleController* bc = RunningBattle()) {
    Unit* hero = RunningHero();
    // Without a hero the blast falls back to damageConst alone.
    const float bonus = hero ? hero->CurrentStats.BonusDamage() : 0;
    const float damage = tuning_.damageConst + bonus * tuning_.damageMod;
    const engine::Vector3 at = transform()->position();
    // A snapshot: a kill leaves the living lists, not this loop.
    const UnitList enemies = bc->GetEnemyInScreen(BattleSide::Friend);
    for (Unit* enemy : enemies)
      if (enemy->Alive() && MineRules::InReach(at, enemy->position(), tuning_.expRadius))
        bc->ProcessDamage(hero, damage, enemy, Perk_Mine::kSource);
  }

  if (explosionFX) {
    if (engine::GameObject* fx = engine::Instantiate(*explosionFX)) {
      fx->transform()->SetPosition(transform()->position());
      const float size = tuning_.expRadius;
      // A radius of 0 leaves the effect at its template scale instead of shrinking it to nothing.
      if (size > 0) fx->transform()->SetLocalScale({size, size, size});
    }
  }
  // This comes last because the effect above still reads the mine's position.
  engine::Destroy(gameObject());
}

}  // namespace varnok
