/*
 * Replaces the small drones with one large drone and steers it around the centre. Applying the
 * perk starts up to two routines: the merge, hosted on the large drone, and the control routine,
 * hosted on the manager. The drone's Listener is the signal between them: it stays null during the
 * merge, and Unveil sets it, which lets steering begin. The control step then writes the steering
 * point and corrects the position.
 */
#include "game/perks/superdrone/Perk_DroneSuper.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/units/BattleController.h"
#include "game/battle/units/Unit.h"
#include "game/core/HelperRoutines.h"
#include "game/perks/drones/Perk_Drone.h"
#include "game/perks/drones/Perk_Drone_Drone.h"
#include "game/perks/superdrone/RocketHolder.h"
#include "game/perks/superdrone/SuperDroneRules.h"

namespace varnok {

// The setting is a multiple of the hero's current Range: 0.5 with a Range of 6 gives 3, and
// without a hero the result is 0.
float Perk_DroneSuper::MinRadius() const {
  const Unit* hero = Hero();
  return minRadius * (hero ? hero->CurrentStats.Range() : 0);
}

float Perk_DroneSuper::MaxRadius() const {
  const Unit* hero = Hero();
  return maxRadius * (hero ? hero->CurrentStats.Range() : 0);
}

bool Perk_DroneSuper::IsEnemyInCircle(const Unit& unit) const {
  return SuperDroneRules::IsEnemyInCircle(unit.position(), MaxRadius());
}

void Perk_DroneSuper::OnApply() {
  Runtime& runtime = Runtimes().Make<Runtime>(*this);
  engine::Transform* holder = UnitHolder();
  if (holder == nullptr || !droneTemplate) {
    engine::LogWarning("Perk_DroneSuper \"{}\": no battle or no drone template; no drone", title);
    return;
  }

  // The small drones of this battle, when the level before is a drone level that ran.
  bool merge = false;
  std::vector<engine::Ref<Perk_Drone_Drone>> small;
  if (const auto* previous = dynamic_cast<const Perk_Drone*>(followPerk.get()))
    if (const Perk_Drone::Runtime* before = Runtimes().Find<Perk_Drone::Runtime>(*previous)) {
      // Set even if the list of small drones turns out empty; the merge then still runs its full
      // time before the large drone appears.
      merge = true;
      small = before->drones;
    }

  engine::GameObject* object = engine::Instantiate(*droneTemplate, holder);
  Perk_Drone_Drone* large = object ? object->GetComponent<Perk_Drone_Drone>() : nullptr;
  if (large == nullptr) {
    engine::LogError("Perk_DroneSuper \"{}\": the drone template {} has no Perk_Drone_Drone", title,
                     droneTemplate->path);
    if (object != nullptr) engine::Destroy(object);
    return;
  }
  object->transform()->SetPosition(mergePos);
  // Position and steering point start out equal, so the drone has nowhere to go until the control
  // routine steers it.
  large->TargetPos = mergePos;
  runtime.drone = large;

  if (merge) {
    // Made now and kept out of sight, so that nothing that stops the manager's routines can
    // lose it: the merge belongs to the drone and ends with it launched.
    large->Conceal();
    // Unveil switches the launcher back on; until then no rockets should come from a drone that
    // cannot be seen.
    if (auto* launcher = object->GetComponent<RocketHolder>()) launcher->SetEnabled(false);
    large->StartRoutine(MergeCrt(std::move(small), runtime.drone));
  } else {
    Unveil(*large);
  }
  // Started in both cases. Without a merge the Listener is already set and steering begins at
  // once; with one, the routine waits for it.
  runtime.controlCrt = StartManagerRoutine(ControlCrt(runtime.drone));
}

void Perk_DroneSuper::OnRemove() {
  // The large drone stays, parked at its last steering point.
  Runtime* runtime = Runtimes().Find<Runtime>(*this);
  GameManager* gm = Manager();
  if (runtime != nullptr && gm != nullptr) gm->StopRoutine(runtime->controlCrt);
}

void Perk_DroneSuper::Unveil(Perk_Drone_Drone& large) const {
  large.Listener = this;
  if (auto* launcher = large.GetComponent<RocketHolder>()) launcher->SetEnabled(true);
  large.Launch();
}

// Both parameters are taken by value, so the routine's own frame keeps them after OnApply has
// returned.
engine::Routine Perk_DroneSuper::MergeCrt(std::vector<engine::Ref<Perk_Drone_Drone>> drones,
                                          engine::Ref<Perk_Drone_Drone> large) const {
  std::vector<engine::Vector3> from;
  from.reserve(drones.size());
  for (const engine::Ref<Perk_Drone_Drone>& ref : drones) {
    Perk_Drone_Drone* drone = ref.get();
    // A drone that is already gone still gets an entry, so that from[i] keeps matching drones[i].
    from.push_back(drone ? drone->transform()->position() : mergePos);
    if (drone != nullptr) drone->Release();
  }
  const engine::Vector3 to = mergePos;
  // Capturing by reference works because this routine stays suspended, with its locals alive,
  // until the awaited one has finished.
  co_await Helper::Crt(mergeTime, [&drones, &from, to](float p) {
    const float dt = engine::Time::deltaTime();
    for (size_t i = 0; i < drones.size(); ++i) {
      Perk_Drone_Drone* drone = drones[i].get();
      if (drone == nullptr) continue;
      engine::Transform* t = drone->transform();
      // Interpolated from the fixed start, not from the current position, so progress is even:
      // from x 4 to 0, p 0.5 gives 2.
      t->SetPosition(engine::Vector3::Lerp(from[i], to, p));
      // The turn aims along the whole path from the start, a direction that does not shrink as the
      // drone closes in.
      const engine::Vector3 forward =
          engine::Vector3::RotateTowards(t->forward(), to - from[i], drone->rotateSpeed * dt, 0);
      // A vector this short, 1e-5 or less, gives no usable direction, so the old rotation stays.
      if (forward.sqrMagnitude() > 1e-10f) t->SetRotation(engine::Quaternion::LookRotation(forward));
    }
  });
  // Each Ref is checked again, since a drone may have gone during the flight.
  for (const engine::Ref<Perk_Drone_Drone>& ref : drones)
    if (Perk_Drone_Drone* drone = ref.get()) engine::Destroy(drone->gameObject());
  if (Perk_Drone_Drone* l = large.get()) Unveil(*l);
}

engine::Routine Perk_DroneSuper::ControlCrt(engine::Ref<Perk_Drone_Drone> drone) const {
  // Steering starts once the merge has handed the drone over.
  while (drone && drone->Listener == nullptr) co_await engine::WaitForFrame();
  engine::Ref<Unit> target;
  while (Perk_Drone_Drone* d = drone.get()) {
    ControlStep(*d, target);
    co_await engine::WaitForFrame();
  }
}

void Perk_DroneSuper::ControlStep(Perk_Drone_Drone& drone, engine::Ref<Unit>& target) const {
  engine::Transform* t = drone.transform();
  BattleController* bc = Battle();
  // Without a hero both radii would be 0, leaving no ring to roam in, so the drone keeps its place
  // and steering point.
  if (bc == nullptr || Hero() == nullptr) return;
  const engine::Vector3 at = t->position();
  if (!target) {
    const UnitList enemies = bc->GetEnemyInScreen(BattleSide::Friend);
    // The range test applies only to this choice; a target that later walks out of the circle is
    // kept until it dies or is gone.
    const auto pick = DroneRules::NearestIndex(
        enemies, [](const Unit* u) { return u->position(); }, at,
        [this](const Unit* u) { return u->Alive() && IsEnemyInCircle(*u); });
    if (pick >= 0) target = enemies[static_cast<size_t>(pick)];
  } else if (!target->Alive()) {
    target = nullptr;
  }
  std::optional<engine::Vector3> chased;
  if (const Unit* u = target.get()) chased = u->position();
  // One value serves both the steering and the keep-out, so the two agree within a step.
  const float inner = MinRadius();
  SuperDroneRules::Steer(at, chased, damageRad, inner, MaxRadius(), height, drone.TargetPos, EngineRandom());
  // Steering only moves the target point, and a straight flight to it could cross the inner
  // circle, so the position itself is corrected as well.
  t->SetPosition(SuperDroneRules::KeepOut(t->position(), inner, height));
}

}  // namespace varnok
