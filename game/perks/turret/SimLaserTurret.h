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

 private:
  // The aim of the last step, kept because a turret and a target that both stand still
  // (the crowd hitting the tower) give the same look every step, the turn toward it soon
  // stops changing the rotation at all, and the turn's rotation, normalised for the firing
  // test, is what the next turn starts from. The rules are plain functions of their
  // arguments, so equal arguments, bit for bit, give the results kept here.
  struct AimMemo {
    bool valid = false;
    engine::Vector3 offset;           // from the turret to its target
    engine::Quaternion look;          // LookRotation(offset)
    engine::Quaternion unitLook;      // look normalised
    float fraction = 0;               // of the turn
    engine::Quaternion rotation;      // the turn's result, turnObj after it
    engine::Quaternion unitRotation;  // rotation normalised
    bool settled = false;             // the turn gave back the rotation it was given
    bool aimed = false;               // the firing test after the turn
    TurretRules::AimCone cone;
  };
  // Turns turnObj toward `offset`; true when the aim is then within the fire angle.
  bool TurnToward(engine::Vector3 offset, float fraction, float fireAngle);

  AimMemo aim_;
};

}  // namespace varnok
