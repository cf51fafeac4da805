#pragma once
// How the game reads and writes its world: registering scene objects as entities, typed
// reads and writes by entity or by packed entity, the cached PackedEntity of an entity,
// and small queries over filters.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets/RawAsset.h"
#include "engine/core/GameObject.h"
#include "engine/ecs/EcsSystems.h"
#include "engine/ecs/EcsWorld.h"
#include "engine/random/Random.h"
#include "game/core/ecs/PackedEntity.h"

namespace varnok {

class AEcsComponent;

struct EcsFactory {
  using EcsWorld = engine::ecs::EcsWorld;
  using EcsFilter = engine::ecs::EcsFilter;
  using Packed = engine::ecs::EcsPackedEntityWithWorld;

  // Makes `object` an entity of `world` (a new one unless `entity` is given): every
  // AEcsComponent on it is bound and initialised in component order, and the entity
  // mirrors the object and its transform. An EntityEcsComponent is added when missing.
  static engine::GameObject* RegisterInEcs(engine::GameObject* object, EcsWorld& world,
                                           std::optional<int> entity = std::nullopt);
  // An instance of `tmpl`, registered with a new entity.
  static engine::GameObject* CreateObject(const engine::RawAsset& tmpl, EcsWorld& world);

  static bool HasAny(const EcsFilter& filter) { return filter.GetEntitiesCount() > 0; }
  // The T of the filter's first entity; EcsError "No element satisfies the given
  // condition." on an empty filter.
  template <class T>
  static T& First(EcsFilter& filter, engine::ecs::EcsPool<T>* pool = nullptr) {
    return PoolFor(filter, pool).Get(FirstEntity(filter));
  }
  static bool TryGetFirstEntity(const EcsFilter& filter, int& entity);

  // Alive with the packed generation in a world that is alive.
  static bool IsValid(const Packed& packed) {
    int entity = 0;
    return packed.Unpack(entity);
  }
  static bool IsValid(const PackedEntity* packed) { return packed != nullptr && IsValid(packed->Entity); }
  static bool IsValid(const PackedEntityRef& packed) { return IsValid(packed.get()); }

  template <class T>
  static bool Has(const Packed& packed) {
    int entity = 0;
    return packed.Unpack(entity) && packed.World->GetPool<T>().Has(entity);
  }
  template <class T>
  static bool Has(int entity, EcsWorld& world) {
    return world.IsEntityAlive(entity) && world.GetPool<T>().Has(entity);
  }
  template <class T>
  static bool Has(const AEcsComponent& component);

  // The entity's T, which it must have (EcsError otherwise).
  template <class T>
  static T& Get(const Packed& packed) {
    const int entity = Unpacked(packed);
    return packed.World->GetPool<T>().Get(entity);
  }
  template <class T>
  static T& Get(int entity, EcsWorld& world) {
    return world.GetPool<T>().Get(entity);
  }
  template <class T>
  static T& GetOrCreate(int entity, EcsWorld& world) {
    return world.GetPool<T>().GetOrAdd(entity);
  }
  template <class T>
  static T& GetOrCreate(const Packed& packed) {
    const int entity = Unpacked(packed);
    return packed.World->GetPool<T>().GetOrAdd(entity);
  }
  template <class T>
  static T& GetOrCreate(const AEcsComponent& component);
  template <class T>
  static T& AddNew(EcsWorld& world, int& newEntity) {
    newEntity = world.NewEntity();
    return world.GetPool<T>().Add(newEntity);
  }
  template <class T>
  static void Del(int entity, EcsWorld& world) {
    if (world.IsEntityAlive(entity)) world.GetPool<T>().Del(entity);
  }
  template <class T>
  static void Del(const Packed& packed) {
    int entity = 0;
    if (packed.Unpack(entity)) packed.World->GetPool<T>().Del(entity);
  }

  // The entity's cached PackedEntity while the packed value is valid, else null.
  static PackedEntityRef GetPackedEntity(const Packed& packed);
  // The entity's cached PackedEntity, made and stored on first request; `world` defaults
  // to the shared world. Null when there is no such world (yet) or the entity is not alive.
  static PackedEntityRef GetPackedEntity(int entity, EcsWorld* world = nullptr);

  // Adds the systems in order; the name only labels the call site.
  static engine::ecs::EcsSystems& Add(engine::ecs::EcsSystems& group, std::string_view groupName,
                                      std::vector<std::unique_ptr<engine::ecs::IEcsSystem>> systems);

  // A uniformly drawn entity of the filter (the engine's generator); the same error as
  // First on an empty filter.
  static int Random(const EcsFilter& filter);
  template <class T>
  static T& Random(EcsFilter& filter) {
    return filter.GetWorld().GetPool<T>().Get(Random(filter));
  }
  static std::vector<int> ToEntityList(const EcsFilter& filter);

 private:
  static int FirstEntity(const EcsFilter& filter);
  // The entity of a valid packed value; EcsError otherwise.
  static int Unpacked(const Packed& packed);
  template <class T>
  static engine::ecs::EcsPool<T>& PoolFor(EcsFilter& filter, engine::ecs::EcsPool<T>* pool) {
    return pool != nullptr ? *pool : filter.GetWorld().GetPool<T>();
  }
};

}  // namespace varnok
