#pragma once
// The big rocket: instead of homing onto one enemy it picks, of ten spots on the ring
// MinRadius..MaxRadius around the centre, the one where its blast (ExplosionRadiusAbs ×
// the hero's Range) would reach the most on-screen enemies, marks it, and flies there.
// The marker goes a quarter second after the rocket, however the rocket ended.
#include "engine/core/Object.h"
#include "engine/fx/Effect.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/templates/Template.h"
#include "game/perks/superdrone/Rocket.h"

namespace varnok {

class RocketBig : public Rocket {
 public:
  static constexpr float kMarkerAfterBlast = 0.25f;

  engine::TemplateRef areaRangeTemplate;  // optional marker, scaled to the blast radius

  float ExplosionRadius() const override;
  void Fire(engine::Vector3 target) override;
  engine::Vector3 Spot() const { return spot_; }
  // The marker of the spot, while it is shown.
  engine::GameObject* Marker() const;

  void OnDestroy() override;

 private:
  engine::Routine BigFlightCrt();

  engine::Vector3 spot_;
  engine::Ref<engine::Effect> markerClock_;
};

}  // namespace varnok
