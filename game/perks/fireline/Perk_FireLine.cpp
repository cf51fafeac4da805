/*
 * Places a fire ring under the battle's unit holder when the level is applied and hands it the
 * level's damage figures; the ring's Perk_FireLineImpl works with them from there.
 */
#include "game/perks/fireline/Perk_FireLine.h"

#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "game/perks/fireline/Perk_FireLineImpl.h"

namespace varnok {

void Perk_FireLine::OnApply() {
  Runtime& runtime = Runtimes().Make<Runtime>(*this);
  engine::Transform* holder = UnitHolder();
  if (holder == nullptr || !ringTemplate) {
    engine::LogWarning("Perk_FireLine \"{}\": no battle or no ring template; no ring", title);
    return;
  }
  engine::GameObject* ring = engine::Instantiate(*ringTemplate, holder);
  Perk_FireLineImpl* impl = ring ? ring->GetComponentInChildren<Perk_FireLineImpl>(true) : nullptr;
  if (impl == nullptr) {
    engine::LogError("Perk_FireLine \"{}\": the ring template {} has no Perk_FireLineImpl", title, ringTemplate->path);
    if (ring != nullptr) engine::Destroy(ring);
    return;
  }
  // These are copies, so later changes to the perk's fields do not reach a ring already placed.
  impl->MobHealthLoss = mobHealthLoss;
  impl->DamageMod = damageMod;
  impl->DamageConst = damageConst;
  impl->StatName = statName;
  runtime.obj = ring;
}

}  // namespace varnok
