#pragma once
// Requests are entities of their own: a destroy request names the entity to destroy and
// lives until the destroy step reads it.
#include "engine/ecs/EcsWorld.h"

namespace varnok {

struct ProxyEcsRequests {
  // A new entity asking to destroy `entity` (as it is now: its id and current generation).
  static int MakeDestroyRequest(int entity, engine::ecs::EcsWorld& world);
  // The same in the packed value's world; -1 when that world is gone.
  static int MakeDestroyRequest(const engine::ecs::EcsPackedEntityWithWorld& entity);
  static void DeleteRequest(int entity, engine::ecs::EcsWorld& world);
};

}  // namespace varnok
