#pragma once
// What the simulated ordinary and ring turrets share: each step a turret keeps or picks
// the nearest living enemy within its reach, turns its aim toward it and, while aimed
// within fireAngle, hits it every shootTimer seconds. The same TurretRules as the live
// turrets; only the step's bookkeeping (lifetime, ring place) differs between the two.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "game/perks/turret/TurretRules.h"
#include "game/sim/SimPerkImpl.h"
#include "game/sim/SimUnits.h"

namespace varnok {

class SimLaserTurret : public ISimUpdate {
 public:
  engine::Vector3 Pos;
  SimEnemyRef target;  // empty: none
  float shootTimer = 0;
  // Starts all-zero, which the turn rule reads as the identity.
  engine::Quaternion turnObj{0, 0, 0, 0};

  // Back to the state of a turret just placed at `pos`.
  void Reset(engine::Vector3 pos);

 protected:
  // One step of targeting, turning and firing with `tuning`.
  void AimAndFire(float dt, SimBattle& battle, const TurretRules::GunTuning& tuning);
};

}  // namespace varnok
