#pragma once
// Counts lifetimes and timers down on the scaled frame time: a lifetime that runs out tags
// its entity for destruction, a timer that runs out gets TimerDone (and stays so until its
// owner takes the tag or the timer off). At time scale 0 nothing runs out.
#include "engine/ecs/EcsInject.h"
#include "game/core/ecs/EcsComponents.h"

namespace varnok {

class TimerSystem final : public engine::ecs::IEcsSystem {
 public:
  // A value this close to 0 has run out: float steps of 1/60 s must reach 0.1 s on the
  // sixth frame, as the clock does, not on a seventh for a rounding residue.
  static constexpr float kRunOut = 1e-5f;

  void Run(engine::ecs::EcsSystems& systems) override;

 private:
  engine::ecs::EcsFilterInject<engine::ecs::EcsInc<LifeTime>, engine::ecs::EcsExc<SceneObjectDestroy>> lifeTimes{this};
  engine::ecs::EcsFilterInject<engine::ecs::EcsInc<Timer>, engine::ecs::EcsExc<TimerDone>> timers{this};
  engine::ecs::EcsPoolInject<LifeTime> lifeTimePool{this};
  engine::ecs::EcsPoolInject<Timer> timerPool{this};
  engine::ecs::EcsPoolInject<TimerDone> timerDonePool{this};
  engine::ecs::EcsPoolInject<SceneObjectDestroy> destroyPool{this};
  engine::ecs::EcsWorldInject world{this};
};

}  // namespace varnok
