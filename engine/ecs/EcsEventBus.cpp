/*
 * Sizes and owns the world behind the bus, and empties it on demand or through a system. Event
 * access goes through Events(), which throws once Destroy has released the world.
 */
#include "engine/ecs/EcsEventBus.h"

#include <algorithm>

namespace engine::ecs {

namespace {

// Ids are copied out first, so deleting doesn't disturb the list being walked.
void DeleteAll(EcsWorld& world, std::vector<int>& scratch) {
  scratch.clear();
  world.GetAllEntities(scratch);
  for (int e : scratch) world.DelEntity(e);
}

class DestroyEventsSystemImpl final : public IEcsSystem {
 public:
  DestroyEventsSystemImpl(EcsEventBus& bus, int capacity) : bus_(&bus) {
    entities_.reserve(static_cast<size_t>(std::max(0, capacity)));
  }
  void Run(EcsSystems& /*systems*/) override {
    // A destroyed bus makes this a no-op instead of a throw; the bus object itself must outlive
    // the system.
    if (bus_->IsAlive()) DeleteAll(bus_->GetEventsWorld(), entities_);
  }

 private:
  EcsEventBus* bus_;
  std::vector<int> entities_;
};

}  // namespace

EcsEventBus::EcsEventBus(int capacityEvents, int capacityEventsSingleton) {
  EcsWorld::Config config;
  // Negative capacities count as 0; the defaults of 8 and 8 give 16.
  config.Entities = std::max(0, capacityEvents) + std::max(0, capacityEventsSingleton);
  config.RecycledEntities = config.Entities;
  config.Pools = std::max(0, capacityEvents) + std::max(0, capacityEventsSingleton);
  config.Filters = config.Pools;
  world_ = std::make_unique<EcsWorld>(config);
}

EcsEventBus::~EcsEventBus() = default;

EcsWorld& EcsEventBus::Events() {
  if (!world_) throw EcsError("EcsEventBus: used after Destroy");
  return *world_;
}

void EcsEventBus::DestroyAllEvents() {
  std::vector<int> entities;
  DeleteAll(Events(), entities);
}

std::unique_ptr<IEcsSystem> EcsEventBus::DestroyEventsSystem(int capacity) {
  return std::make_unique<DestroyEventsSystemImpl>(*this, capacity);
}

void EcsEventBus::Destroy() { world_.reset(); }

}  // namespace engine::ecs
