/*
 * Scales the kill rewards and turns hits, stuns and trigger volumes into AI pauses and events.
 * Hits and stuns share the "hit" trigger and unitAI.Stop; they differ in the length of the pause,
 * and a hit runs the base reaction first.
 */
#include "game/battle/units/Enemy.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "game/core/Facade.h"
#include "game/core/HelperScene.h"

namespace varnok {

// With killExp 2, statMult 1.5 and a global multiplier of 2 the reward is 6; the multiplier is
// read at the call, not at spawn.
float Enemy::KillExp() const { return killExp * statMult * Facade::State().PlayerState.GlobalCurrencyExpMultiplier; }

float Enemy::KillCoreCurrency() const {
  return killCoreCurrency * statMult * Facade::State().PlayerState.GlobalCoreCurrencyMultiplier;
}

float Enemy::KillMetaCurrency() const {
  return killMetaCurrency * statMult * Facade::State().PlayerState.GlobalMetaCurrencyMultiplier;
}

void Enemy::OnSetup(float mult) { statMult = mult; }

void Enemy::OnHit() {
  Unit::OnHit();
  // With a hitDelay of 0 the base event and flash have still run, but there is no trigger and no
  // pause.
  if (!Alive() || hitDelay <= 0) return;
  if (engine::Animator* anim = animator.get()) anim->SetTrigger("hit");
  unitAI.Stop(hitDelay);
}

void Enemy::Stun(float time) {
  if (!Alive()) return;
  if (engine::Animator* anim = animator.get()) anim->SetTrigger("hit");
  unitAI.Stop(time);
}

void Enemy::OnTriggerEnter(engine::Collider& other) {
  if (!other.isTrigger) return;
  engine::GameObject* volume = other.gameObject();
  // Function statics: each layer name is looked up once, on first use, and shared by all enemies.
  static const int towerLayer = engine::Layers::NameToLayer("Tower");
  static const int fireLineLayer = engine::Layers::NameToLayer("FireLine");
  if (volume->layer() == towerLayer) {
    // Leaving the volume changes nothing: a pushed-back enemy still counts as at the tower.
    IsNearTower = true;
    OnReachTower.Invoke();
  } else if (volume->layer() == fireLineLayer) {
    if (auto* fireLine = Helper::GetInterfaceInParentRecursive<IFireLineReceiver>(volume)) fireLine->OnEnter(*this);
  }
}

}  // namespace varnok
