#pragma once
// A headless engine with the game's ECS bootstrap on a scene object, and helpers to put
// scene objects into its world.
#include <string>

#include "engine/core/Scene.h"
#include "engine/ecs/EcsWorld.h"
#include "game/core/Facade.h"
#include "game/core/ecs/AEcsComponent.h"
#include "game/core/ecs/EcsFactory.h"
#include "game/core/ecs/SharedData.h"
#include "game/core/ecs/VarnokGame.h"
#include "tests/support/EngineFixture.h"

namespace varnok::test {

class EcsFixture : public EngineFixture {
 protected:
  EcsFixture() {
    engine::GameObject* object = engine::GameObject::Create("Game");
    object->SetActive(false);
    data = object->AddComponent<VarnokSceneData>();
    bootstrap = object->AddComponent<VarnokGame>();
    bootstrap->_sceneData = data;
    object->SetActive(true);  // wakes: the world is made
  }

  engine::ecs::EcsWorld& world() { return *Facade::SharedData()->World; }
  // A registered scene object, under `parent` when given.
  engine::GameObject* Registered(const std::string& name, engine::GameObject* parent = nullptr) {
    engine::GameObject* object = engine::GameObject::Create(name, parent ? parent->transform() : nullptr);
    return EcsFactory::RegisterInEcs(object, world());
  }
  static int EntityOf(engine::GameObject* object) { return object->GetComponent<EntityEcsComponent>()->EcsEntity(); }
  PackedEntityRef Packed(engine::GameObject* object) { return EcsFactory::GetPackedEntity(EntityOf(object), &world()); }

  VarnokSceneData* data = nullptr;
  VarnokGame* bootstrap = nullptr;
};

}  // namespace varnok::test
