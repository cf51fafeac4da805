#pragma once
// A Meta pickup dropped by a killed enemy. It picks itself up after a while of battle
// time or when the player taps near it: it rises, flies to the hero and pays 1 Meta,
// doubled. A pickup is picked up once.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "game/core/MinMaxValue.h"

namespace varnok {

class MetaCurrency : public engine::Component {
 public:
  static constexpr float kMinPickupTime = 0.25f;
  static constexpr float kFlightTime = 0.25f;  // seconds of real time
  static constexpr float kHopTime = 0.25f;     // the hop out of the enemy, battle time

  float pickupDist = 1;  // a tap within this world distance picks it up
  float pickupH = 1;     // height of the rise before the flight
  MinMaxValue<float> pickupTime{kMinPickupTime, kMinPickupTime};
  // Seconds of battle time after which it picks itself up; 0: never.
  float autoPickupDelay = 10;

  // Starts the pick-up unless it runs already.
  void Pickup();
  bool IsPickingUp() const { return pickupCrt.running() || pickedUp_; }
  // On its way to the hero, not paid yet.
  bool IsFlying() const { return pickupCrt.running(); }
  // Ends whatever the pickup is doing and removes it, for a collection that pays it at
  // once; false (nothing done) when it was already paid.
  bool Collect();
  // The hop from where the enemy fell to where the pickup lands, an arc 1 high.
  void Hop(engine::Vector3 from, engine::Vector3 to);

  void Start() override;
  void Update() override;

 private:
  engine::Routine PickupRoutine();
  engine::Routine HopRoutine(engine::Vector3 from, engine::Vector3 to);

  engine::RoutineHandle pickupCrt;
  engine::RoutineHandle hopCrt_;
  bool pickedUp_ = false;
};

}  // namespace varnok
