#pragma once
// Molotov area: one fire zone over the whole reach of the tower for the rest of the
// battle (an hour at most), its radius the hero's Range and following every in-battle
// upgrade while the perk is active. A level replaced by the next one forgets its zone,
// which keeps burning at the radius it had.
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/templates/Template.h"
#include "game/perks/APerk.h"

namespace varnok {

class DebuffArea;
struct UnitBuffData;

class Perk_MolotovArea : public APerk {
 public:
  static constexpr float kZoneLifeTime = 3600;

  std::shared_ptr<UnitBuffData> areaDebuff;
  float areaDebuffUpdateTime = 1;
  engine::TemplateRef zoneTemplate;  // carries a DebuffArea; placed where the template says

  struct Runtime : PerkRuntime {
    engine::Ref<DebuffArea> area;
    engine::ScopedSubscription statsChange;
  };

  // The zone of this level in the running battle; null before OnApply, after OnRemove or
  // once the level object is gone.
  DebuffArea* Area() const;
  // Fits the zone to the hero's current Range.
  void OnStatsChange(Runtime& runtime) const;

 protected:
  void OnApply() override;
  void OnRemove() override;
};

}  // namespace varnok
