/*
 * Runs one simulated turret's step: AimAndFire checks the held target, finds another if needed,
 * turns through TurnToward and steps the shot clock. TurnToward remembers its last inputs and
 * results so that a still turret facing a still target skips the quaternion work.
 */
#include "game/perks/turret/SimLaserTurret.h"

#include <bit>

#include "game/sim/SimBattle.h"

namespace varnok {

namespace {

// Equal bit for bit: what makes a plain function give the same result again.
bool Same(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
// Comparing bits makes 0 and -0 different and lets a NaN match itself, unlike ==.
bool Same(engine::Vector3 a, engine::Vector3 b) { return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z); }
bool Same(engine::Quaternion a, engine::Quaternion b) {
  return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z) && Same(a.w, b.w);
}

}  // namespace

void SimLaserTurret::Reset(engine::Vector3 pos) {
  Pos = pos;
  target = {};
  shootTimer = 0;
  turnObj = engine::Quaternion(0, 0, 0, 0);
  aim_ = {};
}

bool SimLaserTurret::TurnToward(engine::Vector3 offset, float fraction, float fireAngle) {
  // A new fire angle can change the firing answer without any turn, so clearing settled keeps the
  // early return below from giving the old one.
  if (!Same(aim_.cone.FireAngle(), fireAngle)) {
    aim_.cone = TurretRules::AimCone(fireAngle);
    aim_.settled = false;
  }
  const bool sameLook = aim_.valid && Same(offset, aim_.offset);
  // Compares with the live turnObj because Reset, or anyone else, may have set it since the last
  // turn.
  const bool sameRotation = aim_.valid && Same(turnObj, aim_.rotation);
  // Settled on this very look at this very fraction: the turn changes nothing again.
  if (sameLook && sameRotation && aim_.settled && Same(fraction, aim_.fraction)) return aim_.aimed;
  if (!sameLook) {
    aim_.look = engine::Quaternion::LookRotation(offset);
    aim_.unitLook = aim_.look.normalized();
  }
  const engine::Quaternion unitRotation =
      sameRotation ? aim_.unitRotation : (turnObj.IsZero() ? engine::Quaternion::identity() : turnObj).normalized();
  const TurretRules::TurnAndAim step(unitRotation, aim_.unitLook, fraction, aim_.cone);
  aim_.valid = true;
  aim_.offset = offset;
  aim_.fraction = fraction;
  // True once a turn gives back exactly the rotation it started from; the same inputs next step
  // then take the early return.
  aim_.settled = Same(step.turned, turnObj);
  aim_.rotation = step.turned;
  aim_.unitRotation = step.unitTurned;
  aim_.aimed = step.aimed;
  turnObj = step.turned;
  return step.aimed;
}

void SimLaserTurret::AimAndFire(float dt, SimBattle& battle, const TurretRules::GunTuning& tuning) {
  const float reach = battle.Hero().CurrentStats.Range() * tuning.rangeMod;

  const SimEnemy* enemy = target.Empty() ? nullptr : battle.Get(target);
  // Losing the target restarts the shot clock, and the search below may pick a new one in the same
  // step.
  if (!target.Empty() && (enemy == nullptr || !TurretRules::KeepsTarget(enemy->Alive(), Pos, enemy->Pos, reach))) {
    target = {};
    enemy = nullptr;
    shootTimer = 0;
  }
  if (enemy == nullptr) {
    // Most turrets stand off the crowd most of the time: its box rules them out at once.
    if (battle.EnemyBounds().FarFrom(Pos, reach)) return;
    const std::span<const int> living = battle.Enemy();
    const std::span<const SimEnemyPlace> places = battle.EnemyPlaces();
    // places and living run in parallel: the pick is an index into both, and living turns it into
    // the battle's own enemy index.
    const int pick = TurretRules::NearestWithin(
        static_cast<int>(places.size()), [&](int i) { return places[size_t(i)].Pos; },
        [&](int i) { return places[size_t(i)].Alive(); }, Pos, reach);
    if (pick < 0) return;
    target = battle.RefOf(living[size_t(pick)]);
    enemy = &battle.EnemyAt(living[size_t(pick)]);
  }

  // The fraction is of the angle still left, clamped to 0..1 in TurnAndAim: turnSpeed 1 and dt
  // 0.02 close 2% of it.
  const bool aimed = TurnToward(enemy->Pos - Pos, tuning.turnSpeed * dt, tuning.fireAngle);
  TurretRules::Gun gun{shootTimer};
  // With a shot time of 0.5 and steps of 0.2, the clock reads 0.2, 0.4, 0.6 and fires on the third
  // aimed step. It restarts from 0, so the extra 0.1 is dropped.
  const bool fired = gun.StepAimed(dt, aimed, tuning);
  shootTimer = gun.shootTimer;
  // With a bonus damage of 10, damageMod 1.5 and damageConst 2, a shot deals 17.
  if (fired) battle.ProcessDamageEnemy(target, TurretRules::ShotDamage(tuning, battle.Hero().CurrentStats.BonusDamage()));
}

}  // namespace varnok
