/*
 * Creates and deletes the request entities that ask for another entity's destruction.
 */
#include "game/core/ecs/ProxyEcsRequests.h"

#include "game/core/ecs/EcsComponents.h"

namespace varnok {

int ProxyEcsRequests::MakeDestroyRequest(int entity, engine::ecs::EcsWorld& world) {
  // Recording the generation ties the request to this entity, not to a later one that reuses its
  // id.
  engine::ecs::EcsPackedEntityWithWorld target{entity, world.GetEntityGen(entity), &world, world.Serial()};
  const int request = world.NewEntity();
  world.GetPool<varnok::MakeDestroyRequest>().Add(request).Entity = target;
  return request;
}

int ProxyEcsRequests::MakeDestroyRequest(const engine::ecs::EcsPackedEntityWithWorld& entity) {
  engine::ecs::EcsWorld* world = entity.LiveWorld();
  // Only the world is checked here; the packed entity is stored as given, with its own generation.
  if (world == nullptr) return -1;
  const int request = world->NewEntity();
  world->GetPool<varnok::MakeDestroyRequest>().Add(request).Entity = entity;
  return request;
}

void ProxyEcsRequests::DeleteRequest(int entity, engine::ecs::EcsWorld& world) { world.DelEntity(entity); }

}  // namespace varnok
