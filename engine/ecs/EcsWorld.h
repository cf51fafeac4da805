#pragma once
// One entity-component-system world: entities with generations, a pool per component
// type and the filters asked of it. An entity lives from NewEntity until DelEntity or
// until its last component is deleted (so no entity leaks without components); its id is
// then recycled with the next generation. Main thread only.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/ecs/EcsFilter.h"
#include "engine/ecs/EcsPool.h"
#include "engine/ecs/EcsTypes.h"

namespace engine::ecs {

// Initial capacities of a world; everything grows past them.
struct EcsWorldConfig {
  int Entities = 512;
  int RecycledEntities = 512;
  int Pools = 512;
  int Filters = 512;
};

class EcsWorld {
 public:
  using Config = EcsWorldConfig;

  class FilterBuilder;

  explicit EcsWorld(Config config = {});
  ~EcsWorld();
  EcsWorld(const EcsWorld&) = delete;
  EcsWorld& operator=(const EcsWorld&) = delete;

  // Deletes every entity and pool; the world is no longer alive and packed entities of it
  // stop unpacking. The object itself may still be asked IsAlive.
  void Destroy();
  bool IsAlive() const { return alive_; }
  // Unique for the life of the process, never reused.
  uint32_t Serial() const { return serial_; }
  // The live world with this serial; null once it was destroyed.
  static EcsWorld* FindAlive(uint32_t serial);

  int NewEntity();
  // Deletes the entity with all its components; nothing for one that is not alive.
  void DelEntity(int entity);
  bool IsEntityAlive(int entity) const {
    return entity >= 0 && entity < GetAllocatedEntitiesCount() && entities_[static_cast<size_t>(entity)].gen > 0;
  }
  // Positive while alive; the id's last generation negated once deleted.
  int GetEntityGen(int entity) const;
  int GetEntityComponentsCount(int entity) const;
  // Ids handed out so far (alive or recycled): valid ids are 0 to this − 1.
  int GetAllocatedEntitiesCount() const { return static_cast<int>(entities_.size()); }
  int GetEntitiesCount() const { return GetAllocatedEntitiesCount() - static_cast<int>(recycled_.size()); }
  // Every alive entity, in id order.
  void GetAllEntities(std::vector<int>& out) const;

  template <class T>
  EcsPool<T>& GetPool() {
    static_assert(std::is_default_constructible_v<T> && std::is_move_assignable_v<T>,
                  "components are default-constructible values");
    const int id = ComponentTypeId<T>();
    if (IEcsPool* existing = FindPool(id)) return static_cast<EcsPool<T>&>(*existing);
    auto pool = std::make_unique<EcsPool<T>>(*this, id);
    EcsPool<T>& ref = *pool;
    AddPool(id, std::move(pool));
    return ref;
  }
  // The pool of a type id; null when this world has none yet.
  IEcsPool* FindPool(int typeId) const {
    return typeId >= 0 && static_cast<size_t>(typeId) < pools_.size() ? pools_[static_cast<size_t>(typeId)].get() : nullptr;
  }

  // world.Filter<A>().Inc<B>().Exc<C>().End(): the one filter of this world with that mask.
  template <class T>
  FilterBuilder Filter();

  EcsPackedEntity PackEntity(int entity) const { return {entity, GetEntityGen(entity)}; }
  bool Unpack(EcsPackedEntity packed, int& entity) const;
  EcsPackedEntityWithWorld PackEntityWithWorld(int entity) {
    return {entity, GetEntityGen(entity), this, serial_};
  }

 private:
  friend class IEcsPool;
  struct EntityData {
    int gen = 0;
    int components = 0;
    bool deleting = false;
  };

  void AddPool(int id, std::unique_ptr<IEcsPool> pool);
  EcsFilter& GetFilter(EcsMask mask);
  bool Matches(int entity, const EcsMask& mask) const;
  void OnAdded(int entity, int typeId);
  void OnBeforeRemove(int entity, int typeId);
  void OnAfterRemove(int entity, int typeId);
  void Finish(int entity);

  Config config_;
  uint32_t serial_;
  bool alive_ = true;
  std::vector<EntityData> entities_;
  std::vector<int> recycled_;
  std::vector<std::unique_ptr<IEcsPool>> pools_;  // by component type id; null slots
  std::vector<IEcsPool*> poolList_;               // in creation order
  std::vector<std::unique_ptr<EcsFilter>> filters_;
  std::vector<std::vector<EcsFilter*>> byInclude_;  // type id → filters that include it
  std::vector<std::vector<EcsFilter*>> byExclude_;
};

class EcsWorld::FilterBuilder {
 public:
  FilterBuilder(EcsWorld& world, int first) : world_(&world) { mask_.include.push_back(first); }
  template <class T>
  FilterBuilder& Inc() {
    world_->GetPool<T>();
    mask_.include.push_back(ComponentTypeId<T>());
    return *this;
  }
  template <class T>
  FilterBuilder& Exc() {
    world_->GetPool<T>();
    mask_.exclude.push_back(ComponentTypeId<T>());
    return *this;
  }
  // The filter, made (and filled with the entities that match) on first request.
  EcsFilter& End();

 private:
  EcsWorld* world_;
  EcsMask mask_;
};

template <class T>
EcsWorld::FilterBuilder EcsWorld::Filter() {
  GetPool<T>();
  return FilterBuilder(*this, ComponentTypeId<T>());
}

}  // namespace engine::ecs
