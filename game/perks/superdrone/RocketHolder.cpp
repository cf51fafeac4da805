/*
 * Keeps the live launcher's clock and builds its rockets. Start arms the timer and Update steps
 * it; each time it fires, a routine calls LaunchRocket for the rockets of that volley. A false
 * from LaunchRocket ends that volley only, while a missing battle clears running_ and so stops the
 * clock itself.
 */
#include "game/perks/superdrone/RocketHolder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/units/Unit.h"
#include "game/core/RandomSource.h"
#include "game/perks/drones/DroneRules.h"
#include "game/perks/superdrone/Rocket.h"
#include "game/perks/superdrone/RocketRules.h"

namespace varnok {

VolleyTuning RocketHolder::Volleys() const {
  return RocketRules::Volley(cooldown, rocketCount, launchdelay, /*firstAtOnce=*/false);
}

void RocketHolder::Start() {
  timer_.Start(Volleys());
  running_ = true;
}

void RocketHolder::Update() {
  if (!running_) return;
  GameManager* gm = GameManager::Instance();
  if (gm == nullptr || !gm->bc) {
    running_ = false;
    return;
  }
  // Built anew each frame, so a changed cooldown or count reaches the running timer.
  const VolleyTuning tuning = Volleys();
  if (!timer_.Step(engine::Time::deltaTime(), tuning)) return;
  ++volleys_;
  // The volley runs in its own routine, so the clock goes on counting meanwhile: 3 rockets 0.25 s
  // apart take 0.5 s of a 5 s cooldown.
  StartRoutine(VolleyRoutine(tuning.count, tuning.launchDelay, [this] { return LaunchRocket(); }));
}

bool RocketHolder::LaunchRocket() {
  GameManager* gm = GameManager::Instance();
  engine::Transform* holder = gm ? gm->UnitHolder() : nullptr;
  if (gm == nullptr || !gm->bc || holder == nullptr || !rocketTemplate) return false;
  engine::GameObject* object = engine::Instantiate(*rocketTemplate, holder);
  Rocket* rocket = object ? object->GetComponent<Rocket>() : nullptr;
  if (rocket == nullptr) {
    engine::LogError("RocketHolder: the rocket template {} has no Rocket", rocketTemplate->path);
    if (object != nullptr) engine::Destroy(object);
    return false;
  }
  const engine::Vector3 from = transform()->position();
  object->transform()->SetPosition(from);
  rocket->Fire(RocketRules::LaunchAim(from, launchHeight, launchRadius, DroneRules::InsideUnitCircle(EngineRandom())));
  const Unit* hero = gm->Hero.get();
  // Fixed at launch: a bonus of 10 gives 10 × 0.5 + 1 = 6, even if the hero grows stronger during
  // the flight.
  rocket->Damage = (hero ? hero->CurrentStats.BonusDamage() : 0) * damageMod + damageConst;
  rocket->ExplosionDistance = explosionDistance;
  rocket->ExplosionRadiusAbs = explosionRadius;
  return true;
}

}  // namespace varnok
