// The drone perk's simulator twin.
#include "engine/math/Vector.h"
#include "game/perks/drones/DroneRules.h"
#include "game/perks/drones/Perk_Drone.h"
#include "game/sim/SimBattle.h"

namespace varnok {

std::shared_ptr<ISimPerkImpl> Perk_Drone::CreateSimImpl(std::shared_ptr<const ASimPerkExtraData>) const {
  return std::make_shared<SimDroneController>(*this);
}

void Perk_Drone::SimDroneController::OnApply(SimBattle& battle) {
  // The controller joins ahead of its drones, so a front-to-back walk of the list gives them this
  // step's orbit points before they move.
  battle.UpdateObjects.push_back(this);
  timer = 0;
  const engine::Vector3 at = battle.Hero().Pos;
  for (int i = 0; i < perk->count; ++i) {
    auto drone = std::make_unique<SimDrone>();
    drone->Pos = at;
    drone->TargetPos = at;
    drone->perkData = perk;
    simDrones.push_back(drone.get());
    battle.UpdateObjects.push_back(drone.get());
    owned_.push_back(std::move(drone));
  }
}

void Perk_Drone::SimDroneController::OnRemove(SimBattle& battle) {
  battle.RemoveUpdate(this);
  for (SimDrone* drone : simDrones) battle.RemoveUpdate(drone);
  // Only the plain pointers go; owned_ still holds the drones. With the list empty, a late step of
  // the controller moves nothing.
  simDrones.clear();
}

void Perk_Drone::SimDroneController::SimUpdate(float dt, SimBattle& battle) {
  timer += dt;
  const engine::Vector3 center = battle.Hero().Pos;
  const int n = static_cast<int>(simDrones.size());
  for (int i = 0; i < n; ++i)
    simDrones[static_cast<size_t>(i)]->TargetPos =
        DroneRules::OrbitPoint(i, n, timer, perk->radialSpeed, center, perk->radius, center.y);
}

void Perk_Drone::SimDrone::SimUpdate(float dt, SimBattle& battle) {
  const Perk_Drone& p = *perkData;
  // Moving comes first, so the range checks below use this step's position.
  Pos = engine::Vector3::MoveTowards(Pos, TargetPos, p.droneFollowSpeed * dt);
  if (!target.Empty()) {
    const SimEnemy* enemy = battle.Get(target);
    if (enemy != nullptr && enemy->Alive() && engine::Vector3::Distance(Pos, enemy->Pos) <= p.damageRad) {
      // The clock runs only while a living target is in range, and dropping the target does not
      // reset it. With a period of 0.5, a drone that had counted 0.3 s on its last target hits the
      // next one after 0.2 s.
      if (shootTimer.Step(dt, p.shootTimer))
        battle.ProcessDamageEnemy(target, p.damageMod * battle.Hero().CurrentStats.BonusDamage() + p.damageConst);
    } else {
      target = {};
    }
    // A step that began with a target never picks one, even if it has just dropped it; the new
    // pick waits for the next step.
    return;
  }
  // Nearest to the hero, not to the drone: the drones guard the tower.
  const auto pick = DroneRules::NearestIndex(
      battle.EnemyPlaces(), [](const SimEnemyPlace& enemy) { return enemy.Pos; }, battle.Hero().Pos,
      [this, &p](const SimEnemyPlace& enemy) { return engine::Vector3::Distance(Pos, enemy.Pos) <= p.damageRad; });
  // The index was found in EnemyPlaces() but is used on Enemy(), so the two lists must keep the
  // same order.
  if (pick >= 0) target = battle.RefOf(battle.Enemy()[static_cast<size_t>(pick)]);
}

}  // namespace varnok
