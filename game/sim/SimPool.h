#pragma once
// Objects a twin launches (rockets, mines, grenades, meteors) kept for reuse, so a
// simulated battle stops allocating once its pools have grown to the busiest moment.
// Addresses are stable: the battle's update list holds raw pointers to them.
//
// An object is released by its own step, after it took itself off the update list; it
// may then be handed out again in the same step, which is safe because nothing else takes
// a launched object off the list.
#include <memory>
#include <vector>

namespace varnok {

template <class T>
class SimPool {
 public:
  void Reserve(size_t count) {
    all_.reserve(count);
    free_.reserve(count);
  }
  // A released object (left as it was: the caller sets every field) or a new one.
  T& Acquire() {
    if (!free_.empty()) {
      T* object = free_.back();
      free_.pop_back();
      return *object;
    }
    all_.push_back(std::make_unique<T>());
    return *all_.back();
  }
  void Release(T& object) { free_.push_back(&object); }
  size_t InUse() const { return all_.size() - free_.size(); }

 private:
  std::vector<std::unique_ptr<T>> all_;
  std::vector<T*> free_;
};

}  // namespace varnok
