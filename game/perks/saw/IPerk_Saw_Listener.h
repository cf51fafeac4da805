#pragma once
// What a saw reads back from the perk level that made it, at every use: a perk level's
// tuning, with the damage worked out from the hero's stats at the moment of the cut.
#include <string>

#include "engine/templates/Template.h"

namespace varnok {

class IPerk_Saw_Listener {
 public:
  virtual ~IPerk_Saw_Listener() = default;
  virtual float Speed() const = 0;
  virtual float Damage() const = 0;
  virtual float DamageRadius() const = 0;
  virtual float ShootTimer() const = 0;
  virtual const std::string& StatName() const = 0;
  // The effect spawned on every enemy cut; may be empty.
  virtual const engine::TemplateRef& HitFX() const = 0;
};

}  // namespace varnok
