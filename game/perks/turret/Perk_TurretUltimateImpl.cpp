/*
 * Places a live ring turret and keeps it in step with the hero's Range. Setup stores the ring
 * place, starts the gun and subscribes ResetPos to session upgrades.
 */
#include "game/perks/turret/Perk_TurretUltimateImpl.h"

#include "engine/core/GameObject.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/units/Unit.h"
#include "game/items/UpgradeManager.h"
#include "game/perks/turret/Perk_TurretUltimate.h"

namespace varnok {

void Perk_TurretUltimateImpl::Setup(const Perk_TurretUltimate& perk, float angle) {
  angle_ = angle;
  spawnRadius_ = perk.spawnRadius;
  Begin(perk.GunSettings());
  ResetPos();
  // Tracked by the component: the subscription ends when the turret goes.
  Track(UpgradeManager::Instance().OnSessionUpgrade.Subscribe([this] { ResetPos(); }));
}

void Perk_TurretUltimateImpl::ResetPos() {
  GameManager* gm = GameManager::Instance();
  const Unit* hero = gm ? gm->Hero.get() : nullptr;
  // Without a hero the range counts as 0, which puts the turret at the ring's centre until the
  // next ResetPos.
  const float heroRange = hero ? hero->CurrentStats.Range() : 0;
  transform()->SetPosition(TurretRules::RingPoint(angle_, spawnRadius_ * heroRange));
  if (engine::GameObject* ring = rangeObj.get()) {
    const float r = Radius();
    ring->transform()->SetLocalScale({r, r, r});
  }
}

}  // namespace varnok
