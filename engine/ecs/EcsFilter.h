#pragma once
// The entities of one world that have every included component type and none of the
// excluded ones, kept up to date as components come and go. Membership is always exact;
// what a running iteration visits is the members it started with that are still members:
// an entity that leaves the filter during the loop is skipped, one that joins is visited
// by the next loop. So systems can add, tag and delete freely while they iterate.
//
//   for (int e : world.Filter<Timer>().Exc<TimerDone>().End()) ...
#include <cstddef>
#include <vector>

#include "engine/ecs/EcsTypes.h"

namespace engine::ecs {

struct EcsMask {
  std::vector<int> include;  // component type ids, sorted
  std::vector<int> exclude;
  bool operator==(const EcsMask&) const = default;
};

class EcsFilter {
 public:
  EcsFilter(EcsWorld& world, EcsMask mask) : world_(&world), mask_(std::move(mask)) {}
  EcsFilter(const EcsFilter&) = delete;
  EcsFilter& operator=(const EcsFilter&) = delete;

  class Sentinel {};
  // Holds the filter locked while it exists (copies too), so the loop's entity list keeps
  // its shape; changes made meanwhile are applied when the last lock goes.
  class Iterator {
   public:
    Iterator(EcsFilter* filter, size_t index) : filter_(filter), index_(index) {
      filter_->Lock();
      Skip();
    }
    Iterator(const Iterator& o) : filter_(o.filter_), index_(o.index_) { filter_->Lock(); }
    Iterator& operator=(const Iterator&) = delete;
    ~Iterator() { filter_->Unlock(); }
    int operator*() const { return filter_->dense_[index_]; }
    Iterator& operator++() {
      ++index_;
      Skip();
      return *this;
    }
    bool operator!=(Sentinel) const { return index_ < filter_->dense_.size(); }
    bool operator==(Sentinel s) const { return !(*this != s); }

   private:
    void Skip() {
      while (index_ < filter_->dense_.size() && filter_->dense_[index_] < 0) ++index_;
    }
    EcsFilter* filter_;
    size_t index_;
  };
  Iterator begin() { return Iterator(this, 0); }
  Sentinel end() { return {}; }

  // The members right now, joined ones included.
  int GetEntitiesCount() const { return static_cast<int>(dense_.size()) - tombstones_ + static_cast<int>(pending_.size()); }
  bool Contains(int entity) const {
    return entity >= 0 && static_cast<size_t>(entity) < sparse_.size() && sparse_[static_cast<size_t>(entity)] != 0;
  }
  // The member at `index` (0 ≤ index < GetEntitiesCount()) in filter order: the members an
  // iteration would visit first, then those that joined during it.
  int GetEntity(int index) const;
  // Every member in filter order, appended to `out`.
  void GetEntities(std::vector<int>& out) const;
  EcsWorld& GetWorld() const { return *world_; }
  const EcsMask& GetMask() const { return mask_; }

 private:
  friend class EcsWorld;
  void Add(int entity);
  void Remove(int entity);
  void Lock();
  void Unlock();
  void Compact();
  void Clear();

  EcsWorld* world_;
  EcsMask mask_;
  std::vector<int> dense_;    // members in order; -1 marks one that left (until compacted)
  std::vector<int> pending_;  // joined while locked
  // entity → dense index + 1 (> 0), or -(pending index + 1) (< 0); 0 when not a member.
  std::vector<int> sparse_;
  int tombstones_ = 0;
  int lock_ = 0;
};

}  // namespace engine::ecs
