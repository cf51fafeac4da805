#pragma once
// Events between systems: a value raised in one system and read by later ones. Events are
// entities of the bus's own world. One-frame events accumulate until the bus's destroy
// system runs (placed last in a group, it clears what was raised before it); a singleton
// event is at most one of its kind at a time and also goes with that system.
//
//   bus.NewEvent<Hit>().damage = 3;          // raise
//   for (int e : bus.GetEventBodies<Hit>(hits)) hits->Get(e) ...  // read
#include <memory>
#include <vector>

#include "engine/ecs/EcsSystems.h"

namespace engine::ecs {

class EcsEventBus {
 public:
  explicit EcsEventBus(int capacityEvents = 8, int capacityEventsSingleton = 8);
  ~EcsEventBus();
  EcsEventBus(const EcsEventBus&) = delete;
  EcsEventBus& operator=(const EcsEventBus&) = delete;

  // A new one-frame event of type T.
  template <class T>
  T& NewEvent() {
    EcsWorld& world = Events();
    return world.GetPool<T>().Add(world.NewEntity());
  }
  // Every raised event of type T and its pool.
  template <class T>
  EcsFilter& GetEventBodies(EcsPool<T>*& pool) {
    pool = &Events().GetPool<T>();
    return Events().Filter<T>().End();
  }
  template <class T>
  bool HasEvents() {
    return Events().GetPool<T>().GetCount() > 0;
  }
  template <class T>
  void DestroyEvents() {
    std::vector<int> entities;
    Events().Filter<T>().End().GetEntities(entities);
    for (int e : entities) Events().DelEntity(e);
  }

  // The one event of type T, made when there is none.
  template <class T>
  T& NewEventSingleton() {
    EcsPool<T>& pool = Events().GetPool<T>();
    EcsFilter& filter = Events().Filter<T>().End();
    if (filter.GetEntitiesCount() > 0) return pool.Get(filter.GetEntity(0));
    return pool.Add(Events().NewEntity());
  }
  template <class T>
  bool HasEventSingleton() {
    return HasEvents<T>();
  }
  // Null when none was raised.
  template <class T>
  T* GetEventSingleton() {
    EcsFilter& filter = Events().Filter<T>().End();
    return filter.GetEntitiesCount() > 0 ? &Events().GetPool<T>().Get(filter.GetEntity(0)) : nullptr;
  }
  template <class T>
  void DestroyEventSingleton() {
    DestroyEvents<T>();
  }

  // Deletes every event raised so far.
  void DestroyAllEvents();
  // The system that clears the events raised before it ran; `capacity` reserves its list.
  std::unique_ptr<IEcsSystem> DestroyEventsSystem(int capacity = 16);

  // The bus's own world; valid until Destroy.
  EcsWorld& GetEventsWorld() { return Events(); }
  void Destroy();
  bool IsAlive() const { return world_ != nullptr; }

 private:
  EcsWorld& Events();
  std::unique_ptr<EcsWorld> world_;
};

}  // namespace engine::ecs
