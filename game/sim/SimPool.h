#pragma once
// Objects a battle or a twin launches (hero bullets, rockets, mines, grenades, meteors)
// kept for reuse, so a simulated battle stops allocating once its pools have grown to the
// busiest moment.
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
  // Makes `count` objects now, in one block, so a battle that knows its busiest moment
  // up front allocates nothing for them once it is stepping.
  void Prefill(size_t count) {
    blocks_.push_back(std::make_unique<T[]>(count));
    made_ += count;
    free_.reserve(made_);
    for (size_t i = count; i-- > 0;) free_.push_back(&blocks_.back()[i]);
  }
  // A released object (left as it was: the caller sets every field) or a new one.
  T& Acquire() {
    if (!free_.empty()) {
      T* object = free_.back();
      free_.pop_back();
      return *object;
    }
    all_.push_back(std::make_unique<T>());
    ++made_;
    return *all_.back();
  }
  void Release(T& object) { free_.push_back(&object); }
  size_t InUse() const { return made_ - free_.size(); }

 private:
  std::vector<std::unique_ptr<T[]>> blocks_;
  std::vector<std::unique_ptr<T>> all_;
  std::vector<T*> free_;
  size_t made_ = 0;
};

}  // namespace varnok
