#pragma once
// One ring turret of the turret ultimate: a LaserTurret that never expires, standing
// `angle` degrees round the ring. It moves out (or in) and resizes its ring whenever an
// in-battle upgrade may have changed the hero's Range. Not one of the ordinary turrets.
#include "game/perks/turret/LaserTurret.h"

namespace varnok {

class Perk_TurretUltimate;

class Perk_TurretUltimateImpl : public LaserTurret {
 public:
  void Setup(const Perk_TurretUltimate& perk, float angle);
  // The place on the ring and the ring's size for the hero's current Range.
  void ResetPos();
  float Angle() const { return angle_; }

 private:
  float angle_ = 0;
  float spawnRadius_ = 1;
};

}  // namespace varnok
