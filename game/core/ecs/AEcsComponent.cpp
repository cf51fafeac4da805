/*
 * Destruction goes through a request, made only when the component is initialised and its world
 * alive.
 */
#include "game/core/ecs/AEcsComponent.h"

#include "game/core/ecs/ProxyEcsRequests.h"

namespace varnok {

void EntityEcsComponent::Destroy() {
  if (IsEcsInited() && EcsWorld() != nullptr && EcsWorld()->IsAlive()) ProxyEcsRequests::MakeDestroyRequest(EcsEntity(), *EcsWorld());
}

}  // namespace varnok
