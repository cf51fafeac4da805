/*
 * Builds the features' system lists and moves them between features and groups. Each constructor
 * fills its list in run order, and ProxyFeature::Add then passes ownership on, leaving the source
 * feature empty.
 */
#include "game/core/ecs/Feature.h"

#include "game/core/ecs/DebugDrawSystem.h"
#include "game/core/ecs/DestroySystems.h"
#include "game/core/ecs/SharedData.h"
#include "game/core/ecs/TimerSystem.h"
#include "game/core/ecs/UnitStatSystems.h"

namespace varnok {

engine::ecs::EcsSystems& ProxyFeature::Add(engine::ecs::EcsSystems& group, Feature& feature) {
  for (auto& system : feature.GetSystems()) group.Add(std::move(system));
  // The loop leaves null pointers behind; clearing them makes a second add of the same feature
  // contribute nothing.
  feature.GetSystems().clear();
  return group;
}

Feature& ProxyFeature::Add(Feature& feature, std::unique_ptr<engine::ecs::IEcsSystem> system) {
  if (system) feature.GetSystems().push_back(std::move(system));
  return feature;
}

Feature& ProxyFeature::Add(Feature& feature, Feature& other) {
  // Appending a feature to itself would grow the vector while it is being walked, and the clear
  // below would then drop its systems.
  if (&feature == &other) return feature;
  for (auto& system : other.GetSystems()) feature.GetSystems().push_back(std::move(system));
  other.GetSystems().clear();
  return feature;
}

BattleFeature::BattleFeature(SharedData* sharedData) : Feature(sharedData) {
  _systems.push_back(std::make_unique<RecalculateUnitStatsSystem>());
  _systems.push_back(std::make_unique<ApplyUnitStatsSystem>());
}

CommonFeature::CommonFeature(SharedData* sharedData) : Feature(sharedData) {
  _systems.push_back(std::make_unique<TimerSystem>());
}

DestroyFeature::DestroyFeature(SharedData* sharedData) : Feature(sharedData) {
  _systems.push_back(std::make_unique<MakeDestroySystem>());
  _systems.push_back(std::make_unique<UnpackChildsBeforeDestroySystem>());
  _systems.push_back(std::make_unique<SceneObjectDestroySystem>());
  // The remove-here system is bound to a world when built, so the shared data must already hold
  // one.
  if (_sharedData != nullptr && _sharedData->World) ProxyFeature::DelHere<SceneObjectDestroy>(*this, *_sharedData->World);
}

DebugDrawFeature::DebugDrawFeature(SharedData* sharedData) : Feature(sharedData) {
  _systems.push_back(std::make_unique<DebugDrawSystem>());
}

}  // namespace varnok
