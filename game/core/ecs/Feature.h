#pragma once
// A named bundle of systems in a fixed order, added to a system group as a whole. A
// feature hands its systems over when added (ProxyFeature::Add), so it is used once.
#include <memory>
#include <vector>

#include "engine/ecs/EcsDelHereSystem.h"
#include "engine/ecs/EcsSystems.h"

namespace varnok {

class SharedData;

class Feature {
 public:
  explicit Feature(SharedData* sharedData) : _sharedData(sharedData) {}
  virtual ~Feature() = default;
  Feature(Feature&&) = default;

  std::vector<std::unique_ptr<engine::ecs::IEcsSystem>>& GetSystems() { return _systems; }

 protected:
  std::vector<std::unique_ptr<engine::ecs::IEcsSystem>> _systems;
  SharedData* _sharedData;
};

struct ProxyFeature {
  // Moves every system of the feature into the group, in the feature's order.
  static engine::ecs::EcsSystems& Add(engine::ecs::EcsSystems& group, Feature& feature);
  static engine::ecs::EcsSystems& Add(engine::ecs::EcsSystems& group, Feature&& feature) { return Add(group, feature); }
  static Feature& Add(Feature& feature, std::unique_ptr<engine::ecs::IEcsSystem> system);
  // Moves all of `other`'s systems to the end of `feature`.
  static Feature& Add(Feature& feature, Feature& other);
  // Appends the remove-here system for T on `world`.
  template <class T>
  static Feature& DelHere(Feature& feature, engine::ecs::EcsWorld& world) {
    return Add(feature, std::make_unique<engine::ecs::EcsDelHereSystem<T>>(world));
  }
};

// The unit-stat systems.
class BattleFeature final : public Feature {
 public:
  explicit BattleFeature(SharedData* sharedData);
};

// Lifetimes and timers.
class CommonFeature final : public Feature {
 public:
  explicit CommonFeature(SharedData* sharedData);
};

// Destroy requests, then child unlinking, then scene-object destruction, then the
// remaining destroy tags removed.
class DestroyFeature final : public Feature {
 public:
  explicit DestroyFeature(SharedData* sharedData);
};

// The debug-overlay requests.
class DebugDrawFeature final : public Feature {
 public:
  explicit DebugDrawFeature(SharedData* sharedData);
};

}  // namespace varnok
