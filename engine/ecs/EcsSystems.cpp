/*
 * Drives a group of systems through one life, guarded by initialized_ and destroyed_: a second
 * Init or Destroy does nothing, and a destroyed group can't be started again. Inject hands the
 * group to each field, which can look up worlds and extras through it. Worlds a field asks for by
 * name therefore have to be added before Inject.
 */
#include "engine/ecs/EcsSystems.h"

#include "engine/ecs/EcsInject.h"
#include "engine/log/Log.h"

namespace engine::ecs {

namespace detail {
void ReportMissingInject(const char* what, const char* type) {
  LogError("ECS inject: no {} of type {} in the group", what, type);
}
}  // namespace detail

EcsWorld* EcsInjectField::World(EcsSystems& systems) const {
  EcsWorld* world = systems.GetWorld(worldName);
  if (world == nullptr) LogError("ECS inject: the group has no world named \"{}\"", worldName);
  return world;
}

EcsSystems::~EcsSystems() {
  if (initialized_) Destroy();
}

EcsSystems& EcsSystems::AddWorld(EcsWorld& world, std::string name) {
  worlds_.emplace_back(std::move(name), &world);
  return *this;
}

EcsWorld* EcsSystems::GetWorld(std::string_view name) const {
  if (name.empty()) return defaultWorld_;
  for (const auto& [n, world] : worlds_)
    if (n == name) return world;
  return nullptr;
}

EcsSystems& EcsSystems::Add(std::unique_ptr<IEcsSystem> system) {
  if (system) systems_.push_back(std::move(system));
  return *this;
}

EcsSystems& EcsSystems::Inject(std::vector<EcsInjectObject> extras) {
  // Stored before the loop because Fill receives just the group; a later Inject replaces the
  // earlier extras.
  extras_ = std::move(extras);
  for (const auto& system : systems_)
    for (EcsInjectField* field : system->injectFields_) field->Fill(*this);
  return *this;
}

void EcsSystems::Init() {
  if (initialized_ || destroyed_) return;
  initialized_ = true;
  // Indexing against a fresh size() lets a system add others from its Init: the vector may move,
  // and the newcomers are still initialized by this loop.
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Init(*this);
}

void EcsSystems::Run() {
  if (!initialized_ || destroyed_) return;
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Run(*this);
}

void EcsSystems::Destroy() {
  if (destroyed_) return;
  // Set before the loop, so a system calling Destroy from its own Destroy returns at once.
  destroyed_ = true;
  if (initialized_)
    for (auto it = systems_.rbegin(); it != systems_.rend(); ++it) (*it)->Destroy(*this);
  systems_.clear();
}

}  // namespace engine::ecs
