/*
 * Flies one drone, points its laser and deals its hits. Launch starts a routine that grows the
 * drone and carries it to its first point, and Update does nothing until that routine has set
 * isLaunched. From then on each frame moves the drone, then picks, hits or drops its single
 * target, and last turns the drone and places the ground marker. Speed, radius and damage are read
 * from Listener at every use, so the feeder can be exchanged between frames.
 */
#include "game/perks/drones/Perk_Drone_Drone.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/fx/LineEffect.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/units/BattleController.h"
#include "game/battle/units/Unit.h"
#include "game/core/HelperRandom.h"
#include "game/core/HelperRoutines.h"

namespace varnok {

namespace {

constexpr const char* kHitPoint = "ProjectileHitPoint";
constexpr const char* kGround = "Ground";

}  // namespace

void Perk_Drone_Drone::Awake() {
  KeepTemplateScale();
  if (engine::GameObject* marker = range.get()) marker->SetActive(false);
}

// The first call wins. Launch and Conceal both set the scale to zero, so reading it again after
// either would remember zero and the drone would never grow back.
void Perk_Drone_Drone::KeepTemplateScale() {
  if (scaleKept_) return;
  templateScale_ = transform()->localScale();
  scaleKept_ = true;
}

engine::LineEffect* Perk_Drone_Drone::LaserBeam() {
  if (!_laserBeam)
    if (engine::GameObject* b = beam.get()) _laserBeam = b->GetComponentInChildren<engine::LineEffect>(true);
  return _laserBeam.get();
}

void Perk_Drone_Drone::Launch() { StartRoutine(LaunchCrt()); }

engine::Routine Perk_Drone_Drone::LaunchCrt() {
  ShowBeam(false);
  KeepTemplateScale();
  engine::Transform* t = transform();
  t->SetLocalScale(engine::Vector3::zero());
  const engine::Vector3 from = t->position();
  // Start, end and scale are fixed here. If TargetPos moves on during the launch, the flight still
  // ends at the old point and Update closes the gap afterwards.
  const engine::Vector3 to = TargetPos;
  const engine::Vector3 scale = templateScale_;
  co_await Helper::Crt(kLaunchTime, [t, from, to, scale](float p) {
    t->SetLocalScale(scale * p);
    t->SetPosition(engine::Vector3::Lerp(from, to, p));
  });
  // Set only after the wait, so the routine and Update never move the drone at the same time.
  isLaunched = true;
  if (engine::GameObject* marker = range.get()) marker->SetActive(true);
  PlaceRange();
}

void Perk_Drone_Drone::Conceal() {
  KeepTemplateScale();
  transform()->SetLocalScale(engine::Vector3::zero());
  ShowBeam(false);
  if (engine::GameObject* marker = range.get()) marker->SetActive(false);
}

// isLaunched and the hit clock are left as they are, so a drone given a new Listener acts again
// without another launch.
void Perk_Drone_Drone::Release() {
  Listener = nullptr;
  target_ = nullptr;
  ShowBeam(false);
}

void Perk_Drone_Drone::ShowBeam(bool shown) {
  engine::GameObject* b = beam.get();
  if (b != nullptr && b->activeSelf() != shown) b->SetActive(shown);
}

// Height does not count: an enemy 3 away on the ground is in a radius of 3 even when the drone
// flies 5 above it. Without a Listener nothing is in range.
bool Perk_Drone_Drone::IsEnemyInRange(const Unit& unit) const {
  return Listener != nullptr &&
         DroneRules::GroundDistance(transform()->position(), unit.position()) <= Listener->DamageRad();
}

void Perk_Drone_Drone::UpdateBeam() {
  Unit* t = target_.get();
  engine::GameObject* b = beam.get();
  if (t == nullptr || b == nullptr) return;
  engine::Transform* from = b->transform();
  const engine::Vector3 aim = t->GetChildByName(kHitPoint)->transform()->position() - from->position();
  // A vector of almost no length has no direction to look along, so the beam keeps its rotation.
  if (aim.sqrMagnitude() > 1e-10f) from->SetRotation(engine::Quaternion::LookRotation(aim));
  if (engine::LineEffect* laser = LaserBeam())
    laser->SetLength(engine::Vector3::Distance(from->position(), t->position()));
}

void Perk_Drone_Drone::PlaceRange() {
  engine::GameObject* marker = range.get();
  if (Listener == nullptr || marker == nullptr) return;
  engine::Transform* m = marker->transform();
  // The radius in world units, whatever the drone's own scale.
  const float radius = Listener->DamageRad();
  const engine::Vector3 parent = m->parent() ? m->parent()->lossyScale() : engine::Vector3::one();
  // World size is local scale times the parent's, so the radius is divided by the parent's scale:
  // radius 3 under a scale of 0.5 gives 6. A scale near zero would blow up the division, so the
  // radius is used as it is.
  auto axis = [radius](float s) { return std::fabs(s) > 1e-6f ? radius / s : radius; };
  m->SetLocalScale({axis(parent.x), axis(parent.y), axis(parent.z)});

  engine::Vector3 ground = engine::Vector3::zero();
  const engine::Ray down(transform()->position(), engine::Vector3::down());
  // Only the ground's volume is placed: the crowd's colliders are passed over by name.
  engine::RaycastHit hit;
  if (engine::Physics::RaycastWhere(
          down, engine::PhysicsWorld::kInfinity, engine::LayerMask::Everything(),
          [](const engine::Collider& c) { return c.gameObject() != nullptr && c.gameObject()->name() == kGround; }, hit))
    ground = hit.point;
  m->SetPosition(ground + engine::Vector3(0, kMarkerLift, 0));
  // Undoes any turn inherited from the parent, so the marker does not tilt with the drone.
  m->SetRotation(engine::Quaternion::identity());
}

void Perk_Drone_Drone::Update() {
  if (!isLaunched || Listener == nullptr) return;
  GameManager* gm = GameManager::Instance();
  BattleController* bc = gm ? gm->bc.get() : nullptr;
  Unit* hero = gm ? gm->Hero.get() : nullptr;
  if (bc == nullptr || hero == nullptr) return;

  const float dt = engine::Time::deltaTime();
  engine::Transform* t = transform();
  const engine::Vector3 before = t->position();
  t->SetPosition(engine::Vector3::MoveTowards(before, TargetPos, Listener->DroneSpeed() * dt));
  // The drone faces its way of flight unless a target replaces this below.
  engine::Vector3 look = TargetPos - before;

  Unit* current = target_.get();
  if (current == nullptr) {
    // Nearest to the hero, not to the drone: the drones guard the tower.
    const UnitList enemies = bc->GetEnemyInScreen(BattleSide::Friend);
    const auto pick = DroneRules::NearestIndex(
        enemies, [](const Unit* u) { return u->position(); }, hero->position(),
        [this](const Unit* u) { return u->Alive() && IsEnemyInRange(*u); });
    if (pick >= 0) {
      target_ = enemies[static_cast<size_t>(pick)];
      ShowBeam(true);
      // Aims the beam in the frame it appears, so it does not show its old direction. The hit
      // clock is not stepped here, so the first hit comes a frame later at the earliest.
      UpdateBeam();
      look = target_->position() - t->position();
    }
  } else if (current->Alive() && IsEnemyInRange(*current)) {
    UpdateBeam();
    look = current->position() - t->position();
    if (shootTimer.Step(dt, Listener->ShootTimer())) {
      const float hit = static_cast<float>(
          Helper::RoundRandom(Listener->DamageMod() * hero->CurrentStats.BonusDamage() + Listener->DamageConst()));
      bc->ProcessDamage(hero, hit, current, Listener->StatName());
    }
  } else {
    // The next pick waits for the following frame, with the beam hidden until then.
    target_ = nullptr;
    ShowBeam(false);
  }

  // Turns by a share of the remaining angle: at rotateSpeed 5 and a 0.02 s frame, a tenth of it.
  if (look.sqrMagnitude() > 1e-10f)
    t->SetRotation(engine::Quaternion::Slerp(t->rotation(), engine::Quaternion::LookRotation(look), dt * rotateSpeed));
  PlaceRange();
}

}  // namespace varnok
