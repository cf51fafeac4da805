#pragma once
// Destruction in one run, in this order: destroy requests tag their entity; a tagged
// entity's descendants are unlinked, tagged and their scene objects detached to the root;
// every tagged entity is unlinked from its parent, its scene object destroyed and the
// entity deleted. An entity that mirrors a scene object is never deleted any other way.
#include "engine/ecs/EcsInject.h"
#include "game/core/ecs/EcsComponents.h"

namespace varnok {

class MakeDestroySystem final : public engine::ecs::IEcsSystem {
 public:
  void Run(engine::ecs::EcsSystems& systems) override;

 private:
  engine::ecs::EcsFilterInject<engine::ecs::EcsInc<MakeDestroyRequest>> requests{this};
  engine::ecs::EcsPoolInject<MakeDestroyRequest> requestPool{this};
  engine::ecs::EcsWorldInject world{this};
};

class UnpackChildsBeforeDestroySystem final : public engine::ecs::IEcsSystem {
 public:
  void Run(engine::ecs::EcsSystems& systems) override;

 private:
  engine::ecs::EcsFilterInject<engine::ecs::EcsInc<SceneObjectDestroy, EcsChilds>> parents{this};
  engine::ecs::EcsWorldInject world{this};
};

class SceneObjectDestroySystem final : public engine::ecs::IEcsSystem {
 public:
  void Run(engine::ecs::EcsSystems& systems) override;

 private:
  engine::ecs::EcsFilterInject<engine::ecs::EcsInc<SceneObjectDestroy>> tagged{this};
  engine::ecs::EcsPoolInject<SceneObjectComponent> sceneObjects{this};
  engine::ecs::EcsWorldInject world{this};
};

}  // namespace varnok
