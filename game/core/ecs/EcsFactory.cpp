/*
 * Binds scene objects to entities and turns packed entities back into usable ids. Lookups fail in
 * two ways: TryGetFirstEntity and GetPackedEntity report false or null, while the others throw
 * EcsError. The PackedEntity cache is itself a component on the entity, so it is found through the
 * world and needs no separate table.
 */
#include "game/core/ecs/EcsFactory.h"

#include "engine/log/Log.h"
#include "engine/templates/Template.h"
#include "game/core/Facade.h"
#include "game/core/ecs/AEcsComponent.h"
#include "game/core/ecs/EcsComponents.h"
#include "game/core/ecs/SharedData.h"

namespace varnok {

namespace {
constexpr const char* kNoElement = "No element satisfies the given condition.";
}  // namespace

engine::GameObject* EcsFactory::RegisterInEcs(engine::GameObject* object, EcsWorld& world, std::optional<int> entity) {
  // Tested before NewEntity, so a null object leaves no stray entity behind.
  if (object == nullptr) return nullptr;
  const int e = entity ? *entity : world.NewEntity();
  // Added before the loop so that it is bound together with the rest.
  if (object->GetComponent<EntityEcsComponent>() == nullptr) object->AddComponent<EntityEcsComponent>();
  for (AEcsComponent* component : object->GetComponents<AEcsComponent>()) {
    // Entity and world are set before InitEcs, which may then use the component overload of
    // GetOrCreate; that one throws without a world.
    component->SetEcsEntity(e);
    component->SetEcsWorld(&world);
    component->InitEcs(world, e);
  }
  // Written after every InitEcs, so on a new entity those calls cannot count on finding the mirror
  // components. GetOrAdd also covers a given entity that already has them.
  world.GetPool<SceneObjectComponent>().GetOrAdd(e).SceneObject = object;
  world.GetPool<TransformComponent>().GetOrAdd(e).Transform = object->transform();
  return object;
}

engine::GameObject* EcsFactory::CreateObject(const engine::RawAsset& tmpl, EcsWorld& world) {
  return RegisterInEcs(engine::Instantiate(tmpl), world);
}

bool EcsFactory::TryGetFirstEntity(const EcsFilter& filter, int& entity) {
  if (filter.GetEntitiesCount() == 0) {
    // The zero is only a filler; callers must go by the returned bool.
    entity = 0;
    return false;
  }
  entity = filter.GetEntity(0);
  return true;
}

int EcsFactory::FirstEntity(const EcsFilter& filter) {
  if (filter.GetEntitiesCount() == 0) throw engine::ecs::EcsError(kNoElement);
  return filter.GetEntity(0);
}

int EcsFactory::Unpacked(const Packed& packed) {
  int entity = 0;
  if (!packed.Unpack(entity)) throw engine::ecs::EcsError("the packed entity is no longer valid");
  return entity;
}

PackedEntityRef EcsFactory::GetPackedEntity(const Packed& packed) {
  int entity = 0;
  // A stale value gives null here, where Unpacked would throw.
  return packed.Unpack(entity) ? GetPackedEntity(entity, packed.World) : nullptr;
}

PackedEntityRef EcsFactory::GetPackedEntity(int entity, EcsWorld* world) {
  if (world == nullptr) {
    const std::shared_ptr<SharedData>& shared = Facade::SharedData();
    world = shared ? shared->World.get() : nullptr;
  }
  if (world == nullptr || !world->IsAlive() || !world->IsEntityAlive(entity)) return nullptr;
  CustomPackedEntityWithWorldHolder& holder = world->GetPool<CustomPackedEntityWithWorldHolder>().GetOrAdd(entity);
  // Later calls return this same pointer, which matters to EcsParentFactory because it compares
  // pointers.
  if (!holder.Entity) holder.Entity = std::make_shared<PackedEntity>(world->PackEntityWithWorld(entity));
  return holder.Entity;
}

engine::ecs::EcsSystems& EcsFactory::Add(engine::ecs::EcsSystems& group, std::string_view /*groupName*/,
                                         std::vector<std::unique_ptr<engine::ecs::IEcsSystem>> systems) {
  for (auto& system : systems) group.Add(std::move(system));
  return group;
}

int EcsFactory::Random(const EcsFilter& filter) {
  const int count = filter.GetEntitiesCount();
  // Thrown before drawing, so the range holds at least index 0.
  if (count == 0) throw engine::ecs::EcsError(kNoElement);
  return filter.GetEntity(engine::Random::Range(0, count));
}

std::vector<int> EcsFactory::ToEntityList(const EcsFilter& filter) {
  std::vector<int> out;
  out.reserve(static_cast<size_t>(filter.GetEntitiesCount()));
  filter.GetEntities(out);
  return out;
}

}  // namespace varnok
