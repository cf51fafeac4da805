/*
 * Turns a tap or an elapsed delay into one payout and a floating text. Start schedules Pickup and
 * Update tests taps; Pickup replaces the hop with PickupRoutine, which moves the object, credits
 * the session and destroys the object. pickupCrt marks a pickup under way and pickedUp_ a finished
 * one, so a repeated request does nothing. Collect skips the animation and leaves the payment to
 * its caller.
 */
#include "game/battle/flow/MetaCurrency.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "game/battle/flow/BattleScreens.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/units/Unit.h"
#include "game/core/CurrencyConfig.h"
#include "game/core/GameConstants.h"
#include "game/core/HelperRoutines.h"

namespace varnok {

void MetaCurrency::Start() {
  if (autoPickupDelay != 0) Invoke([this] { Pickup(); }, autoPickupDelay);
}

void MetaCurrency::Update() {
  if (!engine::Input::GetMouseButtonDown(0)) return;
  GameManager* gm = GameManager::Instance();
  if (gm == nullptr || !gm->bc) return;
  engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return;
  engine::RaycastHit hit;
  const engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
  if (!engine::Physics::Raycast(ray, engine::PhysicsWorld::kInfinity, engine::LayerMask::GetMask({"Default"}), hit))
    return;
  if (engine::Vector3::Distance(hit.point, transform()->position()) < pickupDist) Pickup();
}

void MetaCurrency::Pickup() {
  if (IsPickingUp()) return;
  // The hop and the pickup both write the position, so the hop must end before the rise takes its
  // start point.
  StopRoutine(hopCrt_);
  pickupCrt = StartRoutine(PickupRoutine());
}

bool MetaCurrency::Collect() {
  if (pickedUp_) return false;
  pickedUp_ = true;
  // Cuts off a flight before it reaches its own credit, so the caller that gets true is the one
  // that pays.
  StopAllRoutines();
  engine::Destroy(gameObject());
  return true;
}

void MetaCurrency::Hop(engine::Vector3 from, engine::Vector3 to) { hopCrt_ = StartRoutine(HopRoutine(from, to)); }

engine::Routine MetaCurrency::HopRoutine(engine::Vector3 from, engine::Vector3 to) {
  engine::Transform* t = transform();
  co_await Helper::Crt(kHopTime, [t, from, to](float f) {
    engine::Vector3 p = engine::Vector3::Lerp(from, to, f);
    p.y += std::sin(std::numbers::pi_v<float> * f);
    t->SetPosition(p);
  });
}

engine::Routine MetaCurrency::PickupRoutine() {
  engine::Transform* t = transform();
  const engine::Vector3 start = t->position();
  const engine::Vector3 raised = start + engine::Vector3(0, pickupH, 0);
  // Both ends are held at 0.25 or more and in order: a setting of 0.1 to 0.2 gives low 0.25 and an
  // upper end of 0.25.
  const float low = std::max(pickupTime.min, kMinPickupTime);
  const float riseTime = engine::Random::Range(low, std::max(low, pickupTime.max));
  co_await Helper::Crt(riseTime, [t, start, raised](float f) { t->SetPosition(engine::Vector3::Lerp(start, raised, f)); });

  co_await Helper::CrtRT(kFlightTime, [t, raised](float f) {
    // The hero is looked up at each step, so the flight follows one that moves; with no hero the
    // piece bobs over the raised point instead.
    GameManager* gm = GameManager::Instance();
    Unit* hero = gm ? gm->Hero.get() : nullptr;
    const engine::Vector3 target = hero ? hero->position() : raised;
    engine::Vector3 p = engine::Vector3::Lerp(raised, target, f);
    p.y += 0.5f * std::sin(std::numbers::pi_v<float> * f);
    t->SetPosition(p);
  });

  pickedUp_ = true;
  if (GameManager* gm = GameManager::Instance()) {
    const int paid = gm->AddSessionMetaCurrency(1, true);
    if (Unit* hero = gm->Hero.get()) {
      const CurrencyItemConfig* meta = CurrencyConfig::Find(GameConstants::CurrencyMeta);
      BattleScreens::Current().WorldText(hero->position() + engine::Vector3(0, 1, 0),
                                         fmt::format("+{}<sprite index={}>", paid, meta ? meta->spriteIndex : 0),
                                         meta ? meta->flyTextColor : engine::Color::white());
    }
  }
  engine::Destroy(gameObject());
}

}  // namespace varnok
