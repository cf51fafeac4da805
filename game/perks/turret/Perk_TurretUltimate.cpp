/*
 * Builds the permanent ring from the template, then ends the ordinary turrets in the scene. The
 * clearing runs even when no ring could be placed.
 */
#include "game/perks/turret/Perk_TurretUltimate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "game/perks/turret/Perk_TurretImpl.h"
#include "game/perks/turret/Perk_TurretUltimateImpl.h"

namespace varnok {

void Perk_TurretUltimate::OnApply() {
  engine::Transform* holder = UnitHolder();
  if (holder != nullptr && turretTemplate) {
    for (int i = 0; i < count; ++i) {
      engine::GameObject* object = engine::Instantiate(*turretTemplate, holder);
      if (object == nullptr) break;
      auto* turret = object->GetComponent<Perk_TurretUltimateImpl>();
      if (turret == nullptr) {
        engine::LogError("Perk_TurretUltimate \"{}\": the turret template has no Perk_TurretUltimateImpl", title);
        engine::Destroy(object);
        break;
      }
      // With count 4 the turrets stand at 0, 90, 180 and 270 degrees.
      turret->Setup(*this, TurretRules::RingAngle(i, count));
    }
  }
  // Destroy only starts each turret's delayed end, so the pointers in this list stay valid
  // throughout the loop.
  for (Perk_TurretImpl* turret : Perk_TurretImpl::All()) turret->Destroy();
}

}  // namespace varnok
