#pragma once
// The saw on the battlefield: flies straight to its steering point (set by its perk level's
// control routine) and, every ShootTimer seconds, cuts every on-screen enemy within its
// radius on the ground plane. It acts only while a battle runs, and it lives until the
// level object goes, also after its routine has stopped (a wave win, the next level).
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "game/perks/drones/DroneRules.h"
#include "game/perks/saw/IPerk_Saw_Listener.h"

namespace varnok {

class BattleController;
class Unit;

class CircularSaw : public engine::Component {
 public:
  engine::Vector3 TargetPos;
  // The perk level that made it. Perk assets outlive every scene object, so a plain
  // pointer: the saw never outlives what it reads.
  const IPerk_Saw_Listener* Listener = nullptr;
  // Seconds since the last cut.
  HitClock damageTimer;

  bool IsEnemyInRange(const Unit& unit) const;

  void Update() override;

 private:
  void Cut(BattleController& bc);
};

}  // namespace varnok
