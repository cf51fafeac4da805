/*
 * Keeps both records of a link in step: the child's EcsParent and the parent's EcsChilds.
 * SetParent checks first, then unlinks, then writes both sides, so a refused call changes nothing.
 * Links are matched by comparing PackedEntityRef values, so callers should pass the cached one
 * from EcsFactory::GetPackedEntity.
 */
#include "game/core/ecs/EcsParentFactory.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "game/core/ecs/EcsComponents.h"

namespace varnok {

namespace {

// True when `ancestor` is `entity` or stands above it. The walk is bounded by the world's
// entity count, so a damaged chain cannot hang it.
bool IsSelfOrAncestor(const PackedEntityRef& ancestor, PackedEntityRef entity) {
  const engine::ecs::EcsWorld* world = entity ? entity->Entity.LiveWorld() : nullptr;
  // Three allocated entities allow four steps, enough for any chain without a loop.
  int steps = world != nullptr ? world->GetAllocatedEntitiesCount() + 1 : 0;
  while (entity && steps-- > 0) {
    if (entity == ancestor) return true;
    // Has is also false for a dead entity, so the walk ends there too.
    if (!EcsFactory::Has<EcsParent>(entity->Entity)) return false;
    entity = EcsFactory::Get<EcsParent>(entity->Entity).Entity;
  }
  return false;
}

}  // namespace

void EcsParentFactory::SetParent(const PackedEntityRef& entity, const PackedEntityRef& parent) {
  if (!EcsFactory::IsValid(entity) || !EcsFactory::IsValid(parent)) {
    engine::LogError("SetParent: the entity or its parent is not valid");
    return;
  }
  // With A above B above C, putting A under C climbs C, B, A and is refused.
  if (IsSelfOrAncestor(entity, parent)) {
    engine::LogError("SetParent: entity {} under {} would make a cycle: refused", entity->Entity.Id,
                     parent->Entity.Id);
    return;
  }
  // Without this the old parent would still list the child. Setting the same parent again moves
  // the child to the end of its list.
  Unparent(entity);
  EcsFactory::GetOrCreate<EcsParent>(entity->Entity).Entity = parent;
  EcsFactory::GetOrCreate<EcsChilds>(parent->Entity).Childs().push_back(entity);
}

void EcsParentFactory::Unparent(const PackedEntityRef& entity) {
  if (!entity || !EcsFactory::Has<EcsParent>(entity->Entity)) return;
  const PackedEntityRef parent = EcsFactory::Get<EcsParent>(entity->Entity).Entity;
  // A parent that has died fails the Has test, and the child's own link is still dropped below.
  if (parent && EcsFactory::Has<EcsChilds>(parent->Entity)) std::erase(EcsFactory::Get<EcsChilds>(parent->Entity).Childs(), entity);
  EcsFactory::Del<EcsParent>(entity->Entity);
}

std::vector<PackedEntityRef> EcsParentFactory::GetChilds(const PackedEntityRef& entity, bool recursive) {
  std::vector<PackedEntityRef> out;
  if (!entity || !EcsFactory::Has<EcsChilds>(entity->Entity)) return out;
  out = EcsFactory::Get<EcsChilds>(entity->Entity).Childs();
  if (!recursive) return out;
  const size_t direct = out.size();
  // The bound stays at the direct children because the recursion has already expanded what is
  // appended. If A has B and C, and B has D, the result is B, C, D.
  for (size_t i = 0; i < direct; ++i) {
    std::vector<PackedEntityRef> below = GetChilds(out[i], true);
    out.insert(out.end(), below.begin(), below.end());
  }
  return out;
}

}  // namespace varnok
