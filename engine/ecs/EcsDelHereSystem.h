#pragma once
// A system that, whenever it runs, removes the component T from every entity of its world
// that has it: the end of a one-run tag (new this frame, destroy now).
#include <memory>

#include "engine/ecs/EcsSystems.h"

namespace engine::ecs {

template <class T>
class EcsDelHereSystem final : public IEcsSystem {
 public:
  explicit EcsDelHereSystem(EcsWorld& world) : filter_(&world.Filter<T>().End()), pool_(&world.GetPool<T>()) {}
  void Run(EcsSystems& /*systems*/) override {
    for (int e : *filter_) pool_->Del(e);
  }

 private:
  EcsFilter* filter_;
  EcsPool<T>* pool_;
};

// The group with a remove-here system for T on `world` (the group's default world when null).
template <class T>
EcsSystems& DelHere(EcsSystems& systems, EcsWorld* world = nullptr) {
  EcsWorld* target = world != nullptr ? world : systems.GetWorld();
  return systems.Add(std::make_unique<EcsDelHereSystem<T>>(*target));
}

}  // namespace engine::ecs
