#pragma once
// Scene components that hand the entity of their object something found on it or below
// it: an animator, a light, a rotator. Finding nothing is logged with the object's path.
#include "game/core/ecs/AEcsComponent.h"

namespace varnok {

class AnimatorHolderComponent : public SceneEcsComponent {
 public:
  void InitEcs(engine::ecs::EcsWorld& world, int entity) override;
};

class LightHolderComponent : public SceneEcsComponent {
 public:
  void InitEcs(engine::ecs::EcsWorld& world, int entity) override;
};

class TransformRotatorHolderComponent : public SceneEcsComponent {
 public:
  void InitEcs(engine::ecs::EcsWorld& world, int entity) override;
};

}  // namespace varnok
