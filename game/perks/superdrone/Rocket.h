#pragma once
// A homing rocket: it flies along its forward at `speed`, first straight at the aim it was
// fired at; after autoTargetDelay it homes on a random on-screen enemy (turning at most
// rotateSpeed radians a second), and it explodes within ExplosionDistance of it or when
// selfDestructDelay has passed, whichever comes first, hurting every on-screen enemy
// strictly inside its blast with the source "rocket". It explodes once.
//
// Without a battle it picks no target and hurts no one, but still flies and bursts.
#include <optional>

#include "engine/assets/RawAsset.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/templates/Template.h"

namespace varnok {

class Unit;

class Rocket : public engine::Component {
 public:
  static inline const char* const kSource = "rocket";

  // --- Template ---------------------------------------------------------------------------
  float speed = 5;
  float rotateSpeed = 1;  // radians per second
  float autoTargetDelay = 1;
  float selfDestructDelay = 5;
  engine::TemplateRef explosionFX;  // optional; scaled to the blast radius

  // --- Set at launch ----------------------------------------------------------------------
  float Damage = 0;
  float ExplosionDistance = 0;
  float ExplosionRadiusAbs = 0;
  float MinRadius = 0;
  float MaxRadius = 0;

  // The numbers of a rocket's flight that live on its template, which a simulated rocket
  // flies by and only the main thread may read.
  struct Flight {
    float autoTargetDelay = 1;
    float speed = 5;
    float rotateSpeed = 1;
    float lifeTime = 5;  // the template's selfDestructDelay
  };
  // Read from the Rocket (or RocketBig) on the root of `tmpl`, without building it; a
  // Rocket's defaults for what the component leaves out; none when it carries no rocket.
  static std::optional<Flight> FlightOf(const engine::RawAsset& tmpl);

  float Speed() const { return speed; }
  float RotateSpeed() const { return rotateSpeed; }
  float AutoTargetDelay() const { return autoTargetDelay; }
  float SelfDestructDelay() const { return selfDestructDelay; }

  virtual float ExplosionRadius() const { return ExplosionRadiusAbs; }
  // Faces `target` and starts the flight and the self-destruct clock.
  virtual void Fire(engine::Vector3 target);
  // The blast; later calls do nothing.
  void Explode();

  Unit* Target() const { return target_.get(); }
  bool exploded() const { return exploded_; }

  void Update() override;

 protected:
  void Face(engine::Vector3 point);
  engine::Routine SelfDestructCrt();

 private:
  engine::Routine FlightCrt();

  engine::Ref<Unit> target_;
  bool exploded_ = false;
};

}  // namespace varnok
