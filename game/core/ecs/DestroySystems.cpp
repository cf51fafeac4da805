/*
 * Three systems pass work along through the SceneObjectDestroy tag: the first sets it from
 * requests, the second spreads it to descendants, the third acts on it. The order matters, since
 * the third deletes the entity whose child list the second reads.
 */
#include "game/core/ecs/DestroySystems.h"

#include "engine/core/Scene.h"
#include "game/core/ecs/EcsFactory.h"
#include "game/core/ecs/EcsParentFactory.h"

namespace varnok {

void MakeDestroySystem::Run(engine::ecs::EcsSystems& /*systems*/) {
  for (int request : requests) {
    // A request for an entity that is gone (or whose id was reused) is dropped.
    const engine::ecs::EcsPackedEntityWithWorld target = requestPool->Get(request).Entity;
    int entity = 0;
    // GetOrAdd lets several requests name the same entity in one run.
    if (target.Unpack(entity)) target.World->GetPool<SceneObjectDestroy>().GetOrAdd(entity);
    world->DelEntity(request);
  }
}

void UnpackChildsBeforeDestroySystem::Run(engine::ecs::EcsSystems& /*systems*/) {
  for (int e : parents) {
    const PackedEntityRef packed = EcsFactory::GetPackedEntity(e, world.Value);
    // GetChilds returns a copy, so Unparent can edit the parent's list during the loop.
    for (const PackedEntityRef& child : EcsParentFactory::GetChilds(packed, true)) {
      EcsParentFactory::Unparent(child);
      // GetOrCreate below throws on an entity that is no longer valid.
      if (!EcsFactory::IsValid(child)) continue;
      EcsFactory::GetOrCreate<SceneObjectDestroy>(child->Entity);
      if (EcsFactory::Has<SceneObjectComponent>(child->Entity))
        if (engine::GameObject* object = EcsFactory::Get<SceneObjectComponent>(child->Entity).SceneObject.get())
          object->transform()->SetParent(nullptr, false);
    }
  }
}

void SceneObjectDestroySystem::Run(engine::ecs::EcsSystems& /*systems*/) {
  for (int e : tagged) {
    // Keeps a surviving parent's list from naming a deleted child.
    EcsParentFactory::Unparent(EcsFactory::GetPackedEntity(e, world.Value));
    if (sceneObjects->Has(e))
      if (engine::GameObject* object = sceneObjects->Get(e).SceneObject.get()) engine::Destroy(object);
    world->DelEntity(e);
  }
}

}  // namespace varnok
