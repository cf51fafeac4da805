#pragma once
// The unit-stat systems: a unit entity's UnitStat is the sum of its children's stat lists,
// one entry per stat type in order of first appearance. No unit entities exist in the
// running game, so both find nothing to do; they are the place such stats would be applied.
#include "engine/ecs/EcsInject.h"
#include "game/core/ecs/EcsComponents.h"

namespace varnok {

class RecalculateUnitStatsSystem final : public engine::ecs::IEcsSystem {
 public:
  void Run(engine::ecs::EcsSystems& systems) override;

 private:
  engine::ecs::EcsFilterInject<engine::ecs::EcsInc<EcsUnit, EcsChilds>> units{this};
  engine::ecs::EcsPoolInject<EcsChilds> childs{this};
  engine::ecs::EcsPoolInject<UnitStat> stats{this};
  engine::ecs::EcsWorldInject world{this};
};

class ApplyUnitStatsSystem final : public engine::ecs::IEcsSystem {
 public:
  void Run(engine::ecs::EcsSystems& systems) override;

 private:
  engine::ecs::EcsFilterInject<engine::ecs::EcsInc<EcsUnit, UnitStat>> units{this};
  engine::ecs::EcsPoolInject<EcsUnit> unitPool{this};
};

}  // namespace varnok
