/*
 * Launches the live battle's rocket volleys. OnUpdate steps the VolleyTimer held in the Runtime
 * and, when a volley is due, starts LaunchCrt on the manager, which calls LaunchRocket for each
 * rocket until one call returns false. LaunchRocket fills in the Rocket's numbers and fires it;
 * from then on the rocket steers itself.
 */
#include "game/perks/rockets/Perk_Rockets.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/battle/units/Unit.h"
#include "game/core/RandomSource.h"
#include "game/perks/superdrone/Rocket.h"

namespace varnok {

void Perk_Rockets::OnApply() {
  Runtime& runtime = Runtimes().Make<Runtime>(*this);
  runtime.timer.Start(VolleySettings());
  Runtime* self = &runtime;
  JoinUpdate(runtime, [this, self](float dt) { OnUpdate(*self, dt); });
}

void Perk_Rockets::OnRemove() {
  // Rockets in flight, and a volley under way, carry on.
  if (Runtime* runtime = Runtimes().Find<Runtime>(*this)) runtime->update.Unsubscribe();
}

void Perk_Rockets::OnUpdate(Runtime& runtime, float dt) {
  if (runtime.timer.Step(dt, VolleySettings(), Battle() != nullptr)) StartManagerRoutine(LaunchCrt());
}

engine::Routine Perk_Rockets::LaunchCrt() const {
  // A copy made at the start, so count and delay hold for the whole volley; damage and ranges are
  // worked out anew at each launch.
  const VolleyTuning tuning = VolleySettings();
  co_await VolleyRoutine(tuning.count, tuning.launchDelay, [this] { return LaunchRocket(); });
}

bool Perk_Rockets::LaunchRocket() const {
  Unit* hero = Hero();
  engine::Transform* holder = UnitHolder();
  if (Battle() == nullptr || hero == nullptr || holder == nullptr) return false;
  if (!rocketTemplate) {
    engine::LogError("Perk_Rockets \"{}\": no rocket template", title);
    return false;
  }
  const engine::Vector3 launchPos = hero->GetChildByName(kLaunchPoint)->transform()->position();
  engine::GameObject* object = engine::Instantiate(*rocketTemplate, holder);
  if (object == nullptr) return false;
  auto* rocket = object->GetComponent<Rocket>();
  if (rocket == nullptr) {
    engine::LogError("Perk_Rockets \"{}\": the rocket template has no Rocket", title);
    engine::Destroy(object);
    return false;
  }
  object->transform()->SetPosition(launchPos);
  const float heroRange = hero->CurrentStats.Range();
  rocket->Damage = HitDamage(damageMod, damageConst);
  rocket->ExplosionDistance = explosionDistance;
  rocket->ExplosionRadiusAbs = explosionRadius;
  // The spot ring scales with the hero's Range at launch, so a minRadius of 0.5 and a Range of 8
  // give 4, while explosionRadius is handed over unscaled.
  rocket->MinRadius = minRadius * heroRange;
  rocket->MaxRadius = maxRadius * heroRange;
  const engine::Vector2 inCircle = EngineRandom().insideUnitCircle();
  rocket->Fire(RocketRules::LaunchAim(launchPos, launchHeight, launchRadius, inCircle));
  return true;
}

// No template and a template without a Rocket give the same defaults here; GetSimExtraData asks
// FlightOf itself because it has to tell a missing Rocket apart.
Perk_Rockets::FlightData Perk_Rockets::TemplateFlight() const {
  if (!rocketTemplate) return {};
  return Rocket::FlightOf(*rocketTemplate).value_or(FlightData{});
}

}  // namespace varnok
