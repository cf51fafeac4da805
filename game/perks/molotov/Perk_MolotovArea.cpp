/*
 * Keeps one debuff zone in the live battle, sized to the hero's Range. Applying the perk creates
 * the zone and fills in its settings; after that, each session upgrade triggers a callback that
 * resizes it. The perk's runtime holds both the zone reference and the subscription.
 */
#include "game/perks/molotov/Perk_MolotovArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/units/DebuffArea.h"
#include "game/battle/units/Unit.h"
#include "game/items/UpgradeManager.h"

namespace varnok {

DebuffArea* Perk_MolotovArea::Area() const {
  const Runtime* runtime = PerkRuntimes::Running().Find<Runtime>(*this);
  return runtime ? runtime->area.get() : nullptr;
}

void Perk_MolotovArea::OnApply() {
  Runtime& runtime = Runtimes().Make<Runtime>(*this);
  engine::Transform* holder = UnitHolder();
  Unit* hero = Hero();
  // The runtime already exists here, so after an early return Area() finds it and yields null.
  if (!zoneTemplate || holder == nullptr || hero == nullptr) return;
  engine::GameObject* object = engine::Instantiate(*zoneTemplate, holder);
  if (object == nullptr) return;
  auto* zone = object->GetComponent<DebuffArea>();
  if (zone == nullptr) {
    engine::LogError("Perk_MolotovArea \"{}\": the zone template has no DebuffArea", title);
    engine::Destroy(object);
    return;
  }
  zone->SetRadius(hero->CurrentStats.Range());
  zone->LifeTime = kZoneLifeTime;
  zone->Debuff = areaDebuff;
  zone->DebuffUpdateTime = areaDebuffUpdateTime;
  if (GameManager* gm = Manager()) zone->bc = gm->bc;
  runtime.area = zone;
  // The subscription belongs to the runtime, so it ends with the battle at the latest.
  Runtime* self = &runtime;
  // The callback captures the runtime's address, so the subscription must not outlive the runtime.
  runtime.statsChange = UpgradeManager::Instance().OnSessionUpgrade.Subscribe([this, self] { OnStatsChange(*self); });
}

void Perk_MolotovArea::OnRemove() {
  if (Runtime* runtime = Runtimes().Find<Runtime>(*this)) {
    // Unsubscribing first means no later upgrade reaches a removed perk.
    runtime->statsChange.Unsubscribe();
    runtime->area = nullptr;
  }
}

void Perk_MolotovArea::OnStatsChange(Runtime& runtime) const {
  DebuffArea* zone = runtime.area.get();
  Unit* hero = Hero();
  if (zone == nullptr || hero == nullptr) return;
  // The radius is set afresh from the current Range, so repeated upgrades do not add up.
  zone->SetRadius(hero->CurrentStats.Range());
}

}  // namespace varnok
