/*
 * Runs a turret that grows into place, spreads its range ring and then follows one enemy at a time
 * with a beam. Begin starts LaunchCrt, which passes on to FiringCrt, and that calls FireStep once
 * a frame until no battle runs. The target, the gun's clock and the beam's visibility carry over
 * between frames and change together: losing the target or the aim hides the beam and resets the
 * gun. Damage and reach are worked out from the hero's stats at each use, so a change in them
 * counts at once.
 */
#include "game/perks/turret/LaserTurret.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/fx/LineEffect.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/units/BattleController.h"
#include "game/battle/units/Unit.h"
#include "game/core/Easing.h"
#include "game/core/HelperRoutines.h"

namespace varnok {

namespace {

constexpr const char* kHitPoint = "ProjectileHitPoint";

BattleController* RunningBattle() {
  GameManager* gm = GameManager::Instance();
  return gm ? gm->bc.get() : nullptr;
}

Unit* RunningHero() {
  GameManager* gm = GameManager::Instance();
  return gm ? gm->Hero.get() : nullptr;
}

}  // namespace

engine::LineEffect* LaserTurret::LaserBeam() {
  // The flag remembers that the search was made, even when it found nothing, so a beam without a
  // line effect is not searched every frame.
  if (!laserLooked_) {
    laserLooked_ = true;
    if (engine::GameObject* b = beam.get()) laserBeam_ = b->GetComponentInChildren<engine::LineEffect>(true);
  }
  return laserBeam_.get();
}

float LaserTurret::Damage() const {
  const Unit* hero = RunningHero();
  return TurretRules::ShotDamage(tuning_, hero ? hero->CurrentStats.BonusDamage() : 0);
}

// Without a hero the reach is 0. With a Range of 5 and a rangeMod of 0.5 it is 2.5.
float LaserTurret::Radius() const {
  const Unit* hero = RunningHero();
  return (hero ? hero->CurrentStats.Range() : 0) * tuning_.rangeMod;
}

engine::Transform* LaserTurret::TurnPart() const {
  engine::Transform* part = turnObj.get();
  return part ? part : transform();
}

void LaserTurret::Begin(const TurretRules::GunTuning& tuning) {
  // Stored before the routine starts, since LaunchCrt takes its durations from it.
  tuning_ = tuning;
  HideBeam();
  StartRoutine(LaunchCrt());
}

void LaserTurret::HideBeam() {
  if (engine::GameObject* b = beam.get(); b != nullptr && b->activeSelf()) b->SetActive(false);
}

engine::Routine LaserTurret::LaunchCrt() {
  if (engine::GameObject* ring = rangeObj.get()) ring->SetActive(false);
  // Must be read before the scale is set to zero, or the growth would have no size to return to.
  const engine::Vector3 fullScale = transform()->localScale();
  transform()->SetLocalScale(engine::Vector3::zero());
  co_await Helper::Crt(tuning_.scaleTime, [this, fullScale](float p) {
    transform()->SetLocalScale(fullScale * std::clamp(Easing::Bounce::Out(p), 0.0f, 1.0f));
  });

  if (engine::GameObject* ring = rangeObj.get()) ring->SetActive(true);
  co_await Helper::Crt(tuning_.activateDelay, [this](float p) {
    if (engine::GameObject* ring = rangeObj.get()) {
      // The ring grows with the progress p: halfway through, a reach of 4 shows as a scale of 2.
      const float r = Radius() * p;
      ring->transform()->SetLocalScale({r, r, r});
    }
  });

  OnLaunched();
  co_await FiringCrt();
}

engine::Routine LaserTurret::FiringCrt() {
  float dt = engine::Time::deltaTime();
  while (FireStep(dt)) {
    co_await engine::WaitForFrame();
    // Read after the wait, so that each step gets the length of its own frame.
    dt = engine::Time::deltaTime();
  }
  // Without a battle the turret stops firing for good; it still goes at its time.
  HideBeam();
}

// False means only that no battle runs. Having no target, or still turning towards one, returns
// true and the firing loop goes on.
bool LaserTurret::FireStep(float dt) {
  BattleController* bc = RunningBattle();
  if (bc == nullptr) return false;
  const engine::Vector3 at = transform()->position();
  const float reach = Radius();

  Unit* target = target_.get();
  if (target != nullptr && !TurretRules::KeepsTarget(target->Alive(), at, target->position(), reach)) {
    target_ = nullptr;
    target = nullptr;
    HideBeam();
    gun_.Reset();
  }
  // Also reached right after a target was dropped above, so a replacement is sought in the same
  // frame.
  if (target == nullptr) {
    const UnitList enemies = bc->GetEnemyInScreen(BattleSide::Friend);
    const int pick = TurretRules::NearestWithin(
        static_cast<int>(enemies.size()), [&](int i) { return enemies[static_cast<size_t>(i)]->position(); },
        [&](int i) { return enemies[static_cast<size_t>(i)]->Alive(); }, at, reach);
    if (pick < 0) return true;
    target = enemies[static_cast<size_t>(pick)];
    target_ = target;
  }

  engine::Transform* head = TurnPart();
  const engine::Quaternion look = engine::Quaternion::LookRotation(target->position() - head->position());
  const engine::Quaternion turned = TurretRules::Turn(head->rotation(), look, dt * tuning_.turnSpeed);
  head->SetRotation(turned);
  // Measured after this frame's turn, so the turret can begin to fire in the frame that brings it
  // into line.
  const float angle = TurretRules::AimAngle(look, turned);
  // Written as a negation so that an angle that is not a number counts as off target too; an angle
  // equal to fireAngle does not fire either.
  if (!(angle < tuning_.fireAngle)) {
    HideBeam();
    gun_.Reset();
    return true;
  }

  if (engine::GameObject* b = beam.get()) {
    if (!b->activeSelf()) b->SetActive(true);
    const engine::Vector3 hitPoint = target->GetChildByName(kHitPoint)->transform()->position();
    // One vector gives the beam both its direction and its length. It runs from the beam's own
    // position to the hit point, while the head above aims at the unit's position.
    const engine::Vector3 path = hitPoint - b->transform()->position();
    b->transform()->SetRotation(engine::Quaternion::LookRotation(path));
    if (engine::LineEffect* laser = LaserBeam()) laser->SetLength(path.magnitude());
  }
  if (gun_.Step(dt, angle, tuning_)) bc->ProcessDamage(RunningHero(), Damage(), target, kSource);
  return true;
}

}  // namespace varnok
