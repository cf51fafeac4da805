/*
 * Gives walk and stop orders to the actor's MoveAgent, for two abilities that share the same
 * helpers. Walking is ordered from Play, while halting comes from an event in one ability and from
 * a distance check in Tick in the other.
 */
#include "game/battle/units/UnitAbility_Enemy_Move.h"

#include "game/battle/units/Enemy.h"
#include "game/battle/units/MoveAgent.h"

namespace varnok {

namespace {

bool FoeOnScreen(const Unit* actor) { return actor != nullptr && actor->bc && actor->bc->AnyEnemyInScreen(actor->Side); }

void WalkToOrigin(Unit* actor) {
  if (!FoeOnScreen(actor)) return;
  // The tower stands at the world origin.
  if (MoveAgent* walker = actor->moveAgent.get()) walker->WalkTo(engine::Vector3::zero());
}

void StopWalking(Unit* actor) {
  if (actor == nullptr) return;
  if (MoveAgent* walker = actor->moveAgent.get()) walker->Stop();
}

}  // namespace

void UnitAbility_Enemy_Move::Prepare(Unit* unit) {
  UnitAbility::Prepare(unit);
  // The AI doesn't call Stop when it moves on to another ability, so the arrival event has to halt
  // the walker.
  if (actorEnemy != nullptr) reachSub_ = actorEnemy->OnReachTower.Subscribe([this] { StopWalking(Actor); });
}

bool UnitAbility_Enemy_Move::IsAvail() {
  return actorEnemy != nullptr && !actorEnemy->IsNearTower && FoeOnScreen(Actor);
}

void UnitAbility_Enemy_Move::Play() { WalkToTower(); }

void UnitAbility_Enemy_Move::WalkToTower() { WalkToOrigin(Actor); }

void UnitAbility_Enemy_Move::Stop() { StopWalking(Actor); }

void UnitAbility_Enemy_MoveDist::Tick(float dt) {
  UnitAbility::Tick(dt);
  if (bStop || Actor == nullptr) return;
  // The AI ticks listed abilities whether current or not, so this is checked during an attack too.
  // At m_MoveDist 2, a distance of 1.9 halts the actor and exactly 2 doesn't.
  if (engine::Vector3::Distance(Actor->position(), engine::Vector3::zero()) < m_MoveDist) {
    StopWalking(Actor);
    bStop = true;  // for good: a shooter that reached its distance never walks again
  }
}

bool UnitAbility_Enemy_MoveDist::IsAvail() { return !bStop && actorEnemy != nullptr && FoeOnScreen(Actor); }

void UnitAbility_Enemy_MoveDist::Play() { WalkToOrigin(Actor); }

void UnitAbility_Enemy_MoveDist::Stop() { StopWalking(Actor); }

}  // namespace varnok
