#pragma once
// What the ordinary and the ultimate turrets share: a turret that grows in, grows its
// range ring, then every frame keeps or picks the nearest on-screen enemy within its
// reach, turns its head toward it and, while aimed within fireAngle, burns it with its
// laser every shootTimer seconds (source "turret"). Its routines are hosted on itself.
//
// Template layout: the root carries the turret component; turnObj names the part that
// turns, rangeObj the range ring and beam the laser (a LineEffect on it draws the beam).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/perks/turret/TurretRules.h"

namespace engine {
class LineEffect;
}

namespace varnok {

class Unit;

class LaserTurret : public engine::Component {
 public:
  static constexpr const char* kSource = "turret";

  engine::Ref<engine::Transform> turnObj;
  engine::Ref<engine::GameObject> rangeObj;
  engine::Ref<engine::GameObject> beam;

  // The beam's laser, looked up on first use; null when the beam has none.
  engine::LineEffect* LaserBeam();
  // Read at each use from the hero's current stats.
  float Damage() const;
  float Radius() const;
  Unit* Target() const { return target_.get(); }
  const TurretRules::GunTuning& Tuning() const { return tuning_; }

 protected:
  // Takes the tuning, hides the beam and starts the launch routine.
  void Begin(const TurretRules::GunTuning& tuning);
  // Once grown in, before firing starts.
  virtual void OnLaunched() {}
  void HideBeam();

 private:
  engine::Routine LaunchCrt();
  engine::Routine FiringCrt();
  // One frame of aiming and firing; false once no battle runs.
  bool FireStep(float dt);
  engine::Transform* TurnPart() const;

  TurretRules::GunTuning tuning_;
  TurretRules::Gun gun_;
  engine::Ref<Unit> target_;
  engine::Ref<engine::LineEffect> laserBeam_;
  bool laserLooked_ = false;
};

}  // namespace varnok
