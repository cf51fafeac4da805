/*
 * Keeps one ring of laser drones going from perk level to perk level. Applying a level copies the
 * drone list and orbit clock out of the followed level's runtime, makes this level the drones'
 * Listener, fills the list up to count and joins the update. Each frame then advances the clock
 * and writes new orbit points; flying, aiming and hitting are the drones' own work, done with
 * values read back through Listener.
 */
#include "game/perks/drones/Perk_Drone.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/battle/units/Unit.h"
#include "game/perks/drones/DroneRules.h"
#include "game/perks/drones/Perk_Drone_Drone.h"

namespace varnok {

void Perk_Drone::OnApply() {
  Runtime& runtime = Runtimes().Make<Runtime>(*this);
  // The line's drones and clock carry on from the level before, when it ran in this battle.
  if (const auto* previous = dynamic_cast<const Perk_Drone*>(followPerk.get()))
    if (const Runtime* before = Runtimes().Find<Runtime>(*previous)) {
      runtime.drones = before->drones;
      runtime.timer = before->timer;
    }
  // A Ref to a destroyed drone tests false. Dropping those first lets the next loop dereference
  // every entry and makes the size count live drones only: with count 4 and one of three drones
  // gone, two are made.
  std::erase_if(runtime.drones, [](const engine::Ref<Perk_Drone_Drone>& d) { return !d; });
  for (const engine::Ref<Perk_Drone_Drone>& drone : runtime.drones) drone->Listener = this;

  Unit* hero = Hero();
  engine::Transform* holder = UnitHolder();
  if (hero != nullptr && holder != nullptr && droneTemplate) {
    const engine::Vector3 at = hero->position();
    while (static_cast<int>(runtime.drones.size()) < count) {
      engine::GameObject* object = engine::Instantiate(*droneTemplate, holder);
      Perk_Drone_Drone* drone = object ? object->GetComponent<Perk_Drone_Drone>() : nullptr;
      if (drone == nullptr) {
        engine::LogError("Perk_Drone \"{}\": the drone template {} has no Perk_Drone_Drone", title,
                         droneTemplate->path);
        if (object != nullptr) engine::Destroy(object);
        break;
      }
      drone->transform()->SetPosition(at + engine::Vector3(0, 1, 0));
      // Set before Launch, whose routine takes TargetPos as the end point of its flight.
      drone->TargetPos = {at.x, height, at.z};
      drone->Listener = this;
      drone->Launch();
      runtime.drones.emplace_back(drone);
    }
  } else if (count > 0) {
    engine::LogWarning("Perk_Drone \"{}\": no battle or no drone template; no new drone", title);
  }

  Runtime* self = &runtime;
  JoinUpdate(runtime, [this, self](float dt) { OnUpdate(*self, dt); });
}

void Perk_Drone::OnRemove() {
  // The drones stay, for the next level or the super drone.
  if (Runtime* runtime = Runtimes().Find<Runtime>(*this)) runtime->update.Unsubscribe();
}

void Perk_Drone::OnUpdate(Runtime& runtime, float dt) const {
  runtime.timer += dt;
  const Unit* hero = Hero();
  if (hero == nullptr) return;
  const engine::Vector3 center = hero->position();
  const int n = static_cast<int>(runtime.drones.size());
  // A drone destroyed in mid-battle keeps its slot, so n and the other drones' angles do not jump.
  for (int i = 0; i < n; ++i)
    if (Perk_Drone_Drone* drone = runtime.drones[static_cast<size_t>(i)].get())
      drone->TargetPos = DroneRules::OrbitPoint(i, n, runtime.timer, radialSpeed, center, radius, height);
}

}  // namespace varnok
