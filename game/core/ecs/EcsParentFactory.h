#pragma once
// Parent and child links between entities: a child names its parent (EcsParent) and the
// parent lists its children in the order they were attached (EcsChilds).
#include <vector>

#include "engine/ecs/EcsWorld.h"
#include "game/core/ecs/EcsFactory.h"
#include "game/core/ecs/PackedEntity.h"

namespace varnok {

struct EcsParentFactory {
  // Moves `entity` under `parent`. Refused, with an error logged, when either is not
  // valid or the link would make a cycle (the parent is the entity or one of its
  // descendants).
  static void SetParent(const PackedEntityRef& entity, const PackedEntityRef& parent);
  // Takes the entity off its parent's list and drops its EcsParent; nothing without one.
  static void Unparent(const PackedEntityRef& entity);
  // The direct children in order; with `recursive`, followed by each child's own
  // descendants in turn. Empty without children.
  static std::vector<PackedEntityRef> GetChilds(const PackedEntityRef& entity, bool recursive);
  // The direct children that have T.
  template <class T>
  static std::vector<PackedEntityRef> GetChilds(const PackedEntityRef& entity) {
    std::vector<PackedEntityRef> out;
    for (PackedEntityRef& child : GetChilds(entity, false))
      if (EcsFactory::Has<T>(child->Entity)) out.push_back(std::move(child));
    return out;
  }
};

}  // namespace varnok
