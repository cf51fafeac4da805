#pragma once
// What a drone reads back from the perk that feeds it, at every use: a drone perk level, or
// the super drone for the large drone. The feeder changes when the next level takes the
// drones over.
#include <string>

namespace varnok {

class IPerk_Drone_Listener {
 public:
  virtual ~IPerk_Drone_Listener() = default;
  virtual float DroneSpeed() const = 0;
  virtual float DamageRad() const = 0;
  virtual float DamageMod() const = 0;
  virtual float DamageConst() const = 0;
  virtual float ShootTimer() const = 0;
  virtual const std::string& StatName() const = 0;
};

}  // namespace varnok
