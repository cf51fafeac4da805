#pragma once
// One drone: flies to its TargetPos (the orbit point its perk sets, or the super drone's
// steering point), holds a laser beam on the on-screen enemy within its radius that is
// nearest to the hero, and hits it every ShootTimer seconds; a ground marker under it shows
// its radius. It acts only once launched (it grows out of nothing in 0.25 s), while it has
// a feeding perk and while a battle runs.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "game/perks/drones/DroneRules.h"
#include "game/perks/drones/IPerk_Drone_Listener.h"

namespace engine {
class LineEffect;
}

namespace varnok {

class Unit;

class Perk_Drone_Drone : public engine::Component {
 public:
  static constexpr float kLaunchTime = 0.25f;
  static constexpr float kMarkerLift = 0.05f;

  // --- Template ---------------------------------------------------------------------------
  float rotateSpeed = 5;                  // turn rate factor
  engine::Ref<engine::GameObject> beam;   // carries the laser's LineEffect
  engine::Ref<engine::GameObject> range;  // the ground marker

  // --- Runtime ----------------------------------------------------------------------------
  engine::Vector3 TargetPos;
  // The perk that feeds it; null stops its frame step. Perk assets outlive every scene
  // object, so a plain pointer: a drone never outlives what it reads.
  const IPerk_Drone_Listener* Listener = nullptr;
  bool isLaunched = false;
  HitClock shootTimer;  // seconds since the last hit

  Unit* Target() const { return target_.get(); }
  engine::LineEffect* LaserBeam();

  // Starts the launch (hosted on the drone): hidden beam, then 0.25 s of growing from zero
  // scale to the template's while flying to where TargetPos is now.
  void Launch();
  // Shrinks the drone to nothing and hides its beam and marker, for a drone that is made
  // before it may show (the large drone while the small ones merge).
  void Conceal();
  // Stops feeding: no listener, no target, beam hidden. The drone stays where it is.
  void Release();

  bool IsEnemyInRange(const Unit& unit) const;
  void UpdateBeam();
  void PlaceRange();

  void Awake() override;
  void Update() override;

 private:
  engine::Routine LaunchCrt();
  void ShowBeam(bool shown);
  void KeepTemplateScale();

  engine::Ref<engine::LineEffect> _laserBeam;
  engine::Ref<Unit> target_;
  engine::Vector3 templateScale_ = engine::Vector3::one();
  bool scaleKept_ = false;
};

}  // namespace varnok
