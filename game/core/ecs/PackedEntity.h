#pragma once
// The one shared record of an entity, made once per entity and cached on it
// (CustomPackedEntityWithWorldHolder), so parent and child links compare entities by
// identity of this object.
#include <memory>

#include "engine/ecs/EcsTypes.h"

namespace varnok {

class PackedEntity {
 public:
  explicit PackedEntity(engine::ecs::EcsPackedEntityWithWorld entity) : Entity(entity) {}
  engine::ecs::EcsPackedEntityWithWorld Entity;
};

using PackedEntityRef = std::shared_ptr<PackedEntity>;

}  // namespace varnok
