#include "engine/ecs/EcsFilter.h"

#include <algorithm>

namespace engine::ecs {

int EcsFilter::GetEntity(int index) const {
  if (index < 0 || index >= GetEntitiesCount()) throw EcsError("EcsFilter::GetEntity: index out of range");
  if (tombstones_ == 0) {
    const size_t i = static_cast<size_t>(index);
    return i < dense_.size() ? dense_[i] : pending_[i - dense_.size()];
  }
  for (int e : dense_) {
    if (e < 0) continue;
    if (index-- == 0) return e;
  }
  return pending_[static_cast<size_t>(index)];
}

void EcsFilter::GetEntities(std::vector<int>& out) const {
  for (int e : dense_)
    if (e >= 0) out.push_back(e);
  out.insert(out.end(), pending_.begin(), pending_.end());
}

void EcsFilter::Add(int entity) {
  if (Contains(entity)) return;
  if (sparse_.size() <= static_cast<size_t>(entity)) sparse_.resize(static_cast<size_t>(entity) + 1, 0);
  if (lock_ > 0) {
    pending_.push_back(entity);
    sparse_[static_cast<size_t>(entity)] = -static_cast<int>(pending_.size());
  } else {
    dense_.push_back(entity);
    sparse_[static_cast<size_t>(entity)] = static_cast<int>(dense_.size());
  }
}

void EcsFilter::Remove(int entity) {
  if (!Contains(entity)) return;
  int& at = sparse_[static_cast<size_t>(entity)];
  if (at < 0) {
    // Joined and left within one lock: drop it from the joiners.
    const size_t i = static_cast<size_t>(-at - 1);
    const int last = pending_.back();
    pending_[i] = last;
    sparse_[static_cast<size_t>(last)] = -static_cast<int>(i) - 1;
    pending_.pop_back();
    at = 0;
    return;
  }
  dense_[static_cast<size_t>(at - 1)] = -1;
  at = 0;
  ++tombstones_;
  // The others keep their order; the holes are closed in one pass, at the latest before
  // the next loop, so deleting many members costs no more than deleting one at a time.
  if (lock_ == 0 && tombstones_ > 32 && static_cast<size_t>(tombstones_) * 2 > dense_.size()) Compact();
}

void EcsFilter::Lock() {
  if (lock_++ == 0 && tombstones_ > 0) Compact();
}

void EcsFilter::Compact() {
  std::erase(dense_, -1);
  tombstones_ = 0;
  for (size_t j = 0; j < dense_.size(); ++j) sparse_[static_cast<size_t>(dense_[j])] = static_cast<int>(j) + 1;
}

void EcsFilter::Unlock() {
  if (--lock_ > 0) return;
  if (tombstones_ > 0) Compact();
  for (int e : pending_) {
    dense_.push_back(e);
    sparse_[static_cast<size_t>(e)] = static_cast<int>(dense_.size());
  }
  pending_.clear();
}

void EcsFilter::Clear() {
  dense_.clear();
  pending_.clear();
  sparse_.clear();
  tombstones_ = 0;
}

}  // namespace engine::ecs
