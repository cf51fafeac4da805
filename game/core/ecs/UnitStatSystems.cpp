/*
 * Rebuilds each unit's stat list from its children's lists.
 */
#include "game/core/ecs/UnitStatSystems.h"

#include <algorithm>

#include "game/core/ecs/EcsFactory.h"

namespace varnok {

void RecalculateUnitStatsSystem::Run(engine::ecs::EcsSystems& /*systems*/) {
  for (int unit : units) {
    // Starting empty each run keeps values from piling up across frames. Children with {A 2, B 1}
    // and {A 3} give {A 5, B 1}.
    std::vector<StatData> total;
    for (const PackedEntityRef& child : childs->Get(unit).Childs()) {
      if (!child || !EcsFactory::Has<UnitStat>(child->Entity)) continue;
      for (const StatData& d : EcsFactory::Get<UnitStat>(child->Entity).data) {
        auto same = std::find_if(total.begin(), total.end(), [&](const StatData& t) { return t.type == d.type; });
        if (same != total.end()) same->value += d.value;
        else total.push_back({d.type, d.value});
      }
    }
    // A unit whose children carry no stats gets an empty list, which replaces its old one.
    stats->GetOrAdd(unit).data = std::move(total);
  }
}

void ApplyUnitStatsSystem::Run(engine::ecs::EcsSystems& /*systems*/) {
  for (int unit : units) (void)unitPool->Get(unit);
}

}  // namespace varnok
