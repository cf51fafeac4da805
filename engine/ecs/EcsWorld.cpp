/*
 * Keeps entities, component pools and filters in step. A pool reports each add and remove through
 * Added, BeforeRemove and AfterRemove; the world then adjusts the entity's component count and
 * updates just the filters that name that type. The sign of an entity's generation says whether it
 * is alive, and Finish is the one place that ends a life. Worlds also sit in a process-wide
 * registry, through which packed entities check that their world still exists.
 */
#include "engine/ecs/EcsWorld.h"

#include <algorithm>
#include <atomic>
#include <limits>

namespace engine::ecs {

namespace detail {
int NextComponentTypeId() {
  // Ids follow the order in which types are first used, so they can differ between runs and
  // shouldn't be saved.
  static std::atomic<int> next{0};
  return next++;
}
}  // namespace detail

namespace {

// Worlds by serial - 1; null once destroyed. Serials are never reused, so a packed entity
// of a destroyed world never unpacks in a new world that happens to share its address.
std::vector<EcsWorld*>& Registry() {
  static std::vector<EcsWorld*> worlds;
  return worlds;
}

}  // namespace

EcsWorld* EcsPackedEntityWithWorld::LiveWorld() const {
  EcsWorld* live = EcsWorld::FindAlive(WorldSerial);
  // The serial finds the world; the pointer must agree too, so a mismatched pair unpacks to
  // nothing.
  return live == World ? live : nullptr;
}

bool EcsPackedEntityWithWorld::Unpack(int& entity) const {
  const EcsWorld* world = LiveWorld();
  if (world == nullptr || !world->Unpack({Id, Gen}, entity)) {
    entity = -1;
    return false;
  }
  return true;
}

// --- Pools ---------------------------------------------------------------------------------

size_t IEcsPool::SlotOf(int entity, const char* operation) const {
  if (!Has(entity))
    throw EcsError(std::string(operation) + ": entity " + std::to_string(entity) + " has no " + ComponentType().name());
  // sparse_ holds the slot plus one: a stored 5 means slot 4.
  return static_cast<size_t>(sparse_[static_cast<size_t>(entity)] - 1);
}

void IEcsPool::CheckAlive(int entity, const char* operation) const {
  if (!world_->IsEntityAlive(entity))
    throw EcsError(std::string(operation) + ": entity " + std::to_string(entity) + " is not alive");
}

void IEcsPool::Added(int entity) { world_->OnAdded(entity, typeId_); }
void IEcsPool::BeforeRemove(int entity) { world_->OnBeforeRemove(entity, typeId_); }
void IEcsPool::AfterRemove(int entity) { world_->OnAfterRemove(entity, typeId_); }

// --- World ---------------------------------------------------------------------------------

EcsWorld::EcsWorld(Config config) : config_(config) {
  Registry().push_back(this);
  // Taken after the push, so the first world gets 1 and 0 stays free to mean "no world" in a
  // default packed entity.
  serial_ = static_cast<uint32_t>(Registry().size());
  entities_.reserve(static_cast<size_t>(std::max(0, config_.Entities)));
  recycled_.reserve(static_cast<size_t>(std::max(0, config_.RecycledEntities)));
  poolList_.reserve(static_cast<size_t>(std::max(0, config_.Pools)));
  filters_.reserve(static_cast<size_t>(std::max(0, config_.Filters)));
}

EcsWorld::~EcsWorld() {
  Destroy();
  // The slot is nulled, not erased: erasing would shift later worlds away from their serials.
  Registry()[serial_ - 1] = nullptr;
}

EcsWorld* EcsWorld::FindAlive(uint32_t serial) {
  const std::vector<EcsWorld*>& worlds = Registry();
  if (serial == 0 || serial > worlds.size()) return nullptr;
  EcsWorld* world = worlds[serial - 1];
  return world != nullptr && world->alive_ ? world : nullptr;
}

void EcsWorld::Destroy() {
  if (!alive_) return;
  // Entities go one by one while alive_ is still true and the pools and filters exist, so each
  // component is removed the usual way. The clears below end the references to pools and filters
  // handed out earlier.
  for (int e = GetAllocatedEntitiesCount() - 1; e >= 0; --e) DelEntity(e);
  alive_ = false;
  filters_.clear();
  byInclude_.clear();
  byExclude_.clear();
  poolList_.clear();
  pools_.clear();
  entities_.clear();
  recycled_.clear();
}

// Reuses the most recently freed id first. The new entity has no components and is in no filter,
// yet it stays alive until DelEntity or until a component it gained is removed as its last.
int EcsWorld::NewEntity() {
  if (!alive_) throw EcsError("NewEntity: the world was destroyed");
  if (!recycled_.empty()) {
    const int e = recycled_.back();
    recycled_.pop_back();
    EntityData& data = entities_[static_cast<size_t>(e)];
    // The next generation after the last one, skipping back to 1 rather than overflowing.
    data.gen = -data.gen == std::numeric_limits<int>::max() ? 1 : -data.gen + 1;
    return e;
  }
  entities_.push_back({1, 0, false});
  return static_cast<int>(entities_.size()) - 1;
}

void EcsWorld::DelEntity(int entity) {
  if (!IsEntityAlive(entity)) return;
  EntityData& data = entities_[static_cast<size_t>(entity)];
  if (data.deleting) return;
  // Blocks a nested DelEntity for the same entity and tells OnAfterRemove to leave Finish to this
  // method; otherwise the id would be recycled twice.
  data.deleting = true;
  // Newest pool first, stopping once no components are left. The entity is indexed afresh each
  // turn because entities_ may move if a delete leads to NewEntity.
  for (auto it = poolList_.rbegin(); it != poolList_.rend() && entities_[static_cast<size_t>(entity)].components > 0; ++it)
    (*it)->Del(entity);
  Finish(entity);
}

void EcsWorld::Finish(int entity) {
  EntityData& data = entities_[static_cast<size_t>(entity)];
  // Generation 3 becomes -3, so handles packed with 3 stop matching; NewEntity later turns -3 into
  // 4.
  data.gen = -data.gen;
  data.components = 0;
  data.deleting = false;
  recycled_.push_back(entity);
}

// An id never handed out gives 0, which Unpack refuses, so packing a bad id yields a handle that
// never unpacks.
int EcsWorld::GetEntityGen(int entity) const {
  if (entity < 0 || entity >= GetAllocatedEntitiesCount()) return 0;
  return entities_[static_cast<size_t>(entity)].gen;
}

int EcsWorld::GetEntityComponentsCount(int entity) const {
  return IsEntityAlive(entity) ? entities_[static_cast<size_t>(entity)].components : 0;
}

void EcsWorld::GetAllEntities(std::vector<int>& out) const {
  for (int e = 0; e < GetAllocatedEntitiesCount(); ++e)
    if (entities_[static_cast<size_t>(e)].gen > 0) out.push_back(e);
}

bool EcsWorld::Unpack(EcsPackedEntity packed, int& entity) const {
  // The test for a positive Gen matters: a handle packed from a dead entity carries, say, -3,
  // which would equal the stored generation.
  if (!alive_ || packed.Id < 0 || packed.Id >= GetAllocatedEntitiesCount() || packed.Gen <= 0 ||
      entities_[static_cast<size_t>(packed.Id)].gen != packed.Gen) {
    entity = -1;
    return false;
  }
  entity = packed.Id;
  return true;
}

void EcsWorld::AddPool(int id, std::unique_ptr<IEcsPool> pool) {
  if (!alive_) throw EcsError("GetPool: the world was destroyed");
  const size_t index = static_cast<size_t>(id);
  // The three tables grow together, so filter code can index them by type id unchecked. Ids are
  // process-wide: a first pool with id 7 makes eight entries, seven of them empty.
  if (pools_.size() <= index) pools_.resize(index + 1);
  if (byInclude_.size() <= index) byInclude_.resize(index + 1);
  if (byExclude_.size() <= index) byExclude_.resize(index + 1);
  poolList_.push_back(pool.get());
  pools_[index] = std::move(pool);
}

EcsFilter& EcsWorld::FilterBuilder::End() {
  // Sorted and without duplicates, A with B and B with A give the same mask and share one filter;
  // the binary search below needs the order too.
  std::sort(mask_.include.begin(), mask_.include.end());
  mask_.include.erase(std::unique(mask_.include.begin(), mask_.include.end()), mask_.include.end());
  std::sort(mask_.exclude.begin(), mask_.exclude.end());
  mask_.exclude.erase(std::unique(mask_.exclude.begin(), mask_.exclude.end()), mask_.exclude.end());
  for (int id : mask_.include)
    if (std::binary_search(mask_.exclude.begin(), mask_.exclude.end(), id))
      throw EcsError("Filter: a component type both included and excluded");
  return world_->GetFilter(std::move(mask_));
}

EcsFilter& EcsWorld::GetFilter(EcsMask mask) {
  for (const auto& filter : filters_)
    if (filter->GetMask() == mask) return *filter;
  // Held by pointer, so references to earlier filters survive growth of filters_.
  filters_.push_back(std::make_unique<EcsFilter>(*this, std::move(mask)));
  EcsFilter& filter = *filters_.back();
  for (int id : filter.GetMask().include) byInclude_[static_cast<size_t>(id)].push_back(&filter);
  for (int id : filter.GetMask().exclude) byExclude_[static_cast<size_t>(id)].push_back(&filter);
  for (int e = 0; e < GetAllocatedEntitiesCount(); ++e)
    if (IsEntityAlive(e) && Matches(e, filter.GetMask())) filter.Add(e);
  return filter;
}

// Pools are used without a null check because Filter, Inc and Exc each create the pool before its
// id enters a mask.
bool EcsWorld::Matches(int entity, const EcsMask& mask) const {
  for (int id : mask.include)
    if (!pools_[static_cast<size_t>(id)]->Has(entity)) return false;
  for (int id : mask.exclude)
    if (pools_[static_cast<size_t>(id)]->Has(entity)) return false;
  return true;
}

// The pool must already hold the component, since Matches asks it. An add can bring the entity
// into filters that include the type and push it out of those that exclude it.
void EcsWorld::OnAdded(int entity, int typeId) {
  ++entities_[static_cast<size_t>(entity)].components;
  for (EcsFilter* filter : byInclude_[static_cast<size_t>(typeId)])
    if (Matches(entity, filter->GetMask())) filter->Add(entity);
  for (EcsFilter* filter : byExclude_[static_cast<size_t>(typeId)]) filter->Remove(entity);
}

// Filters that include the type let go while the component is still in its pool.
void EcsWorld::OnBeforeRemove(int entity, int typeId) {
  for (EcsFilter* filter : byInclude_[static_cast<size_t>(typeId)]) filter->Remove(entity);
}

void EcsWorld::OnAfterRemove(int entity, int typeId) {
  EntityData& data = entities_[static_cast<size_t>(entity)];
  // An entity on its way out joins no filter for the moment between two of its deletes.
  if (!data.deleting)
    for (EcsFilter* filter : byExclude_[static_cast<size_t>(typeId)])
      if (Matches(entity, filter->GetMask())) filter->Add(entity);
  // Removing the last component ends the entity: 1 drops to 0 and the id is recycled. During
  // DelEntity only the count changes here.
  if (--data.components == 0 && !data.deleting) Finish(entity);
}

}  // namespace engine::ecs
