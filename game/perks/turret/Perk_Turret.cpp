/*
 * Runs the live turret perk. OnApply starts a volley clock kept in the perk's runtime, OnUpdate
 * steps it, and when a launch is due a routine calls PlaceTurret, launchDelay apart. PlaceTurret
 * scores candidate spots against the turrets already listed, instantiates the template there and
 * hands the new turret its tuning through Setup.
 */
#include "game/perks/turret/Perk_Turret.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/battle/units/Unit.h"
#include "game/core/RandomSource.h"
#include "game/perks/turret/Perk_TurretImpl.h"

namespace varnok {

void Perk_Turret::OnApply() {
  Runtime& runtime = Runtimes().Make<Runtime>(*this);
  runtime.timer.Start(VolleySettings());
  Runtime* self = &runtime;
  JoinUpdate(runtime, [this, self](float dt) { OnUpdate(*self, dt); });
}

void Perk_Turret::OnRemove() {
  // Turrets already placed, and a launch under way, carry on.
  if (Runtime* runtime = Runtimes().Find<Runtime>(*this)) runtime->update.Unsubscribe();
}

void Perk_Turret::OnUpdate(Runtime& runtime, float dt) {
  // The routine is started on the manager and not tied to the runtime's update subscription, so
  // unsubscribing in OnRemove stops new launches only.
  if (runtime.timer.Step(dt, VolleySettings(), Battle() != nullptr)) StartManagerRoutine(LaunchCrt());
}

engine::Routine Perk_Turret::LaunchCrt() const {
  // Copied once, so count and delay stay fixed for the whole launch, while PlaceTurret reads the
  // radii and the hero's Range afresh for each turret.
  const VolleyTuning tuning = VolleySettings();
  co_await VolleyRoutine(tuning.count, tuning.launchDelay, [this] { return PlaceTurret(); });
}

bool Perk_Turret::PlaceTurret() const {
  engine::Transform* holder = UnitHolder();
  const Unit* hero = Hero();
  if (Battle() == nullptr || holder == nullptr || hero == nullptr) return false;
  if (!turretTemplate) {
    engine::LogError("Perk_Turret \"{}\": no turret template", title);
    return false;
  }

  // The spot first: the new turret is listed from its creation and must not count itself.
  std::vector<engine::Vector3> standing;
  for (const Perk_TurretImpl* turret : Perk_TurretImpl::All()) standing.push_back(turret->transform()->position());
  const float heroRange = hero->CurrentStats.Range();
  const engine::Vector3 spot = TurretRules::ChooseSpot(
      [&] {
        // The disc draw gives only the direction and the second draw the distance: with radii 0.5
        // to 1 and a Range of 10, a turret stands 5 to 10 units out.
        const engine::Vector2 inCircle = EngineRandom().insideUnitCircle();
        const float radiusDraw = EngineRandom().Range(minSpawnRadius, maxSpawnRadius);
        return TurretRules::SpotCandidate(inCircle, radiusDraw, heroRange);
      },
      standing);

  engine::GameObject* object = engine::Instantiate(*turretTemplate, holder);
  if (object == nullptr) return false;
  auto* turret = object->GetComponent<Perk_TurretImpl>();
  if (turret == nullptr) {
    engine::LogError("Perk_Turret \"{}\": the turret template has no Perk_TurretImpl", title);
    // Without the component nothing would ever end this object, so it goes at once.
    engine::Destroy(object);
    return false;
  }
  object->transform()->SetPosition(spot);
  turret->Setup(*this);
  return true;
}

}  // namespace varnok
