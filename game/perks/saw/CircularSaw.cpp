/*
 * Moves the saw and deals its cuts, frame by frame. The steering point and the Listener are set
 * from outside; until there is a Listener the saw neither moves nor cuts. Speed, radius, damage
 * and interval are read from the Listener at each use, so no copy is kept here.
 */
#include "game/perks/saw/CircularSaw.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/templates/Template.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/units/BattleController.h"
#include "game/battle/units/Unit.h"
#include "game/perks/saw/SawRules.h"

namespace varnok {

bool CircularSaw::IsEnemyInRange(const Unit& unit) const {
  return Listener != nullptr &&
         SawRules::IsEnemyInRange(transform()->position(), unit.position(), Listener->DamageRadius());
}

void CircularSaw::Update() {
  GameManager* gm = GameManager::Instance();
  BattleController* bc = gm ? gm->bc.get() : nullptr;
  if (bc == nullptr || Listener == nullptr) return;
  const float dt = engine::Time::deltaTime();
  engine::Transform* t = transform();
  // Moving comes before cutting, so the range test sees this frame's position. MoveTowards does
  // not overshoot: at speed 4 and dt 0.02 the step is at most 0.08.
  t->SetPosition(engine::Vector3::MoveTowards(t->position(), TargetPos, Listener->Speed() * dt));
  if (damageTimer.Step(dt, Listener->ShootTimer())) Cut(*bc);
}

void CircularSaw::Cut(BattleController& bc) {
  GameManager* gm = GameManager::Instance();
  Unit* hero = gm ? gm->Hero.get() : nullptr;
  const engine::TemplateRef& hitFX = Listener->HitFX();
  // A snapshot: an enemy the cut kills leaves the living lists, not this loop.
  const UnitList enemies = bc.GetEnemyInScreen(BattleSide::Friend);
  for (Unit* enemy : enemies) {
    // The snapshot may still hold an enemy that died earlier in this same loop.
    if (!enemy->Alive() || !IsEnemyInRange(*enemy)) continue;
    // Taken before the damage, so the effect appears where the enemy was hit.
    const engine::Vector3 at = enemy->position();
    bc.ProcessDamage(hero, Listener->Damage(), enemy, Listener->StatName());
    if (hitFX)
      if (engine::GameObject* fx = engine::Instantiate(*hitFX)) fx->transform()->SetPosition(at);
  }
}

}  // namespace varnok
