#pragma once
// The components of one type in one world. Values live in stable storage (a reference to a
// component stays valid until that component is deleted, whatever else is added), with a
// sparse index from entity to slot. Adding or deleting tells the world, which keeps the
// filters and the entity's component count up to date.
#include <deque>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/ecs/EcsTypes.h"

namespace engine::ecs {

class IEcsPool {
 public:
  IEcsPool(EcsWorld& world, int typeId) : world_(&world), typeId_(typeId) {}
  virtual ~IEcsPool() = default;
  IEcsPool(const IEcsPool&) = delete;
  IEcsPool& operator=(const IEcsPool&) = delete;

  bool Has(int entity) const {
    return entity >= 0 && static_cast<size_t>(entity) < sparse_.size() && sparse_[static_cast<size_t>(entity)] > 0;
  }
  // Removes the component when the entity has it; the entity goes with its last component.
  virtual void Del(int entity) = 0;
  // Adds a default-valued component (error when present).
  virtual void AddDefault(int entity) = 0;
  virtual const std::type_info& ComponentType() const = 0;
  int GetTypeId() const { return typeId_; }
  int GetCount() const { return count_; }
  EcsWorld& GetWorld() const { return *world_; }

 protected:
  // The slot of a component the entity has (checked), and bookkeeping around changes.
  size_t SlotOf(int entity, const char* operation) const;
  void CheckAlive(int entity, const char* operation) const;
  void Added(int entity);
  void BeforeRemove(int entity);
  void AfterRemove(int entity);

  EcsWorld* world_;
  int typeId_;
  int count_ = 0;
  std::vector<int> sparse_;  // entity → slot + 1; 0 when absent
};

template <class T>
class EcsPool final : public IEcsPool {
 public:
  using IEcsPool::IEcsPool;

  // A new component with its default value; error when the entity has one already.
  T& Add(int entity) {
    CheckAlive(entity, "Add");
    if (Has(entity)) throw EcsError(std::string("Add: the entity already has ") + typeid(T).name());
    size_t slot;
    if (free_.empty()) {
      slot = items_.size();
      items_.emplace_back();
    } else {
      slot = free_.back();
      free_.pop_back();
    }
    if (sparse_.size() <= static_cast<size_t>(entity)) sparse_.resize(static_cast<size_t>(entity) + 1, 0);
    sparse_[static_cast<size_t>(entity)] = static_cast<int>(slot) + 1;
    ++count_;
    Added(entity);
    return items_[slot];
  }
  // The entity's component; error when it has none.
  T& Get(int entity) { return items_[SlotOf(entity, "Get")]; }
  const T& Get(int entity) const { return items_[SlotOf(entity, "Get")]; }
  // The existing component, or a new one.
  T& GetOrAdd(int entity) { return Has(entity) ? Get(entity) : Add(entity); }

  void Del(int entity) override {
    if (!Has(entity)) return;
    BeforeRemove(entity);
    const size_t slot = static_cast<size_t>(sparse_[static_cast<size_t>(entity)] - 1);
    sparse_[static_cast<size_t>(entity)] = 0;
    items_[slot] = T{};  // release what the value holds now, not when the slot is reused
    free_.push_back(slot);
    --count_;
    AfterRemove(entity);
  }
  void AddDefault(int entity) override { Add(entity); }
  const std::type_info& ComponentType() const override { return typeid(T); }

 private:
  std::deque<T> items_;
  std::vector<size_t> free_;
};

}  // namespace engine::ecs
