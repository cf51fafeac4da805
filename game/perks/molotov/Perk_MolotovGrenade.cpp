/*
 * Runs the bottle volleys of the live battle. OnApply starts a VolleyTimer and joins the update;
 * each time OnUpdate finds a volley due it hands LaunchCrt to the manager, which calls FireGrenade
 * once per bottle until one call returns false. FireGrenade draws the landing point and passes
 * Land to the bullet as its arrival callback, so the zone appears only after the flight. The timer
 * lives in the Runtime, while the tuning is read from the perk's fields.
 */
#include "game/perks/molotov/Perk_MolotovGrenade.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/units/DebuffArea.h"
#include "game/battle/units/Unit.h"
#include "game/core/RandomSource.h"
#include "game/perks/grenade/Perk_Grenade_Bullet.h"

namespace varnok {

// Normalising drops the length of the disc draw, so the distance comes from radiusDraw alone and
// the plane's y becomes the world's z. For inCircle (0.3, 0.4), radiusDraw 0.75 and a Range of 8,
// the direction is (0.6, 0.8), the distance 6 and the point (3.6, 0, 4.8).
engine::Vector3 Perk_MolotovGrenade::LandingPoint(engine::Vector2 inCircle, float radiusDraw, float heroRange) {
  const float length = inCircle.magnitude();
  const engine::Vector2 direction = length > 1e-5f ? inCircle / length : engine::Vector2::zero();
  const float distance = radiusDraw * heroRange;
  return {direction.x * distance, 0, direction.y * distance};
}

void Perk_MolotovGrenade::OnApply() {
  Runtime& runtime = Runtimes().Make<Runtime>(*this);
  runtime.timer.Start(VolleySettings());
  Runtime* self = &runtime;
  JoinUpdate(runtime, [this, self](float dt) { OnUpdate(*self, dt); });
}

void Perk_MolotovGrenade::OnRemove() {
  if (Runtime* runtime = Runtimes().Find<Runtime>(*this)) runtime->update.Unsubscribe();
}

void Perk_MolotovGrenade::OnUpdate(Runtime& runtime, float dt) {
  if (runtime.timer.Step(dt, VolleySettings(), Battle() != nullptr)) StartManagerRoutine(LaunchCrt());
}

engine::Routine Perk_MolotovGrenade::LaunchCrt() const {
  // Count and delay are fixed for the volley here; radii, speed and the hero's Range are read
  // again for each bottle.
  const VolleyTuning tuning = VolleySettings();
  co_await VolleyRoutine(tuning.count, tuning.launchDelay, [this] { return FireGrenade(); });
}

bool Perk_MolotovGrenade::FireGrenade() const {
  Unit* hero = Hero();
  if (Battle() == nullptr || hero == nullptr) return false;
  const engine::Vector2 inCircle = EngineRandom().insideUnitCircle();
  const float radiusDraw = EngineRandom().Range(minRadius, maxRadius);
  const engine::Vector3 point = LandingPoint(inCircle, radiusDraw, hero->CurrentStats.Range());

  auto onReach = [this, point] { Land(point); };
  engine::GameObject* object = bulletTemplate ? engine::Instantiate(*bulletTemplate, UnitHolder()) : nullptr;
  Perk_Grenade_Bullet* bullet = object ? object->GetComponent<Perk_Grenade_Bullet>() : nullptr;
  // Without a usable bullet the bottle lands at once, and true keeps the volley going.
  if (bullet == nullptr) {
    if (object != nullptr) {
      engine::LogError("Perk_MolotovGrenade \"{}\": the bullet template has no Perk_Grenade_Bullet", title);
      engine::Destroy(object);
    }
    onReach();
    return true;
  }
  bullet->Fire(hero->position(), point, bulletSpeed, bulletHeight, onReach);
  return true;
}

void Perk_MolotovGrenade::Land(engine::Vector3 point) const {
  if (bulletHitFX) {
    if (engine::GameObject* fx = engine::Instantiate(*bulletHitFX)) {
      fx->transform()->SetPosition(point);
      fx->transform()->SetLocalScale({areaRadius, areaRadius, areaRadius});
    }
  }
  engine::Transform* holder = UnitHolder();
  if (!zoneTemplate || holder == nullptr) return;
  engine::GameObject* object = engine::Instantiate(*zoneTemplate, holder);
  if (object == nullptr) return;
  auto* zone = object->GetComponent<DebuffArea>();
  if (zone == nullptr) {
    engine::LogError("Perk_MolotovGrenade \"{}\": the zone template has no DebuffArea", title);
    engine::Destroy(object);
    return;
  }
  object->transform()->SetPosition(point);
  // Taken as it is: unlike the landing distance, the zone's radius does not grow with the hero's
  // Range.
  zone->SetRadius(areaRadius);
  zone->LifeTime = areaLifeTime;
  zone->Debuff = areaDebuff;
  zone->DebuffUpdateTime = areaDebuffUpdateTime;
  // A bottle that lands after the battle's end leaves a zone that burns nobody.
  if (GameManager* gm = Manager()) zone->bc = gm->bc;
}

}  // namespace varnok
