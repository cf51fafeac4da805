#include "game/perks/turret/SimLaserTurret.h"

#include "game/sim/SimBattle.h"

namespace varnok {

void SimLaserTurret::Reset(engine::Vector3 pos) {
  Pos = pos;
  target = {};
  shootTimer = 0;
  turnObj = engine::Quaternion(0, 0, 0, 0);
}

void SimLaserTurret::AimAndFire(float dt, SimBattle& battle, const TurretRules::GunTuning& tuning) {
  const float reach = battle.Hero().CurrentStats.Range() * tuning.rangeMod;

  const SimEnemy* enemy = target.Empty() ? nullptr : battle.Get(target);
  if (!target.Empty() && (enemy == nullptr || !TurretRules::KeepsTarget(enemy->Alive(), Pos, enemy->Pos, reach))) {
    target = {};
    enemy = nullptr;
    shootTimer = 0;
  }
  if (enemy == nullptr) {
    const std::span<const int> living = battle.Enemy();
    const int pick = TurretRules::NearestWithin(
        static_cast<int>(living.size()), [&](int i) { return battle.EnemyAt(living[size_t(i)]).Pos; },
        [&](int i) { return battle.EnemyAt(living[size_t(i)]).Alive(); }, Pos, reach);
    if (pick < 0) return;
    target = battle.RefOf(living[size_t(pick)]);
    enemy = &battle.EnemyAt(living[size_t(pick)]);
  }

  const engine::Quaternion look = engine::Quaternion::LookRotation(enemy->Pos - Pos);
  turnObj = TurretRules::Turn(turnObj, look, tuning.turnSpeed * dt);
  TurretRules::Gun gun{shootTimer};
  const bool fired = gun.Step(dt, TurretRules::AimAngle(look, turnObj), tuning);
  shootTimer = gun.shootTimer;
  if (fired) battle.ProcessDamageEnemy(target, TurretRules::ShotDamage(tuning, battle.Hero().CurrentStats.BonusDamage()));
}

}  // namespace varnok
