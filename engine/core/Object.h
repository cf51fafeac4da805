#pragma once
// Base of everything a handle can point to (scene objects and their components), and the
// generation-checked handle itself. A handle reads as null once its object is destroyed,
// which is how game code tests "is X still there" across frames.
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/ObjectArena.h"

namespace engine {

namespace detail {
// Slot table shared by every live Object on the main thread. Slot 0 is never used, so a
// zero index is the null handle.
struct SlotTable {
  std::vector<uint32_t> generations{1};  // slot 0 reserved
  std::vector<uint32_t> freeList;
};
inline SlotTable& Slots() {
  static SlotTable table;
  return table;
}
uint32_t AcquireSlot(uint32_t& generation);
void ReleaseSlot(uint32_t index);
// Inline: every handle read asks it, many times a frame.
inline bool SlotAlive(uint32_t index, uint32_t generation) {
  const auto& t = Slots();
  return index != 0 && index < t.generations.size() && t.generations[index] == generation;
}
}  // namespace detail

// Scene objects and components live in the object arena.
class Object : public ArenaAllocated {
 public:
  Object() { index_ = detail::AcquireSlot(generation_); }
  virtual ~Object() { detail::ReleaseSlot(index_); }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  uint32_t handleIndex() const { return index_; }
  uint32_t handleGeneration() const { return generation_; }
  // A stable id for this live object, unique for the life of the process.
  uint64_t GetInstanceID() const { return (uint64_t(generation_) << 32) | index_; }

 private:
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

// Handle to an Object (or subclass) that turns null when the object is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) { Reset(p); }
  Ref(T& p) { Reset(&p); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) {
    Reset(o.get());
  }

  T* get() const {
    return ptr_ != nullptr && detail::SlotAlive(index_, generation_) ? ptr_ : nullptr;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  // True when this handle was taken of `object`, which is alive: an identity test that
  // needs no look at the slot table.
  bool Names(const T& object) const {
    const Object& o = object;
    return ptr_ == &object && index_ == o.handleIndex() && generation_ == o.handleGeneration();
  }

  void Reset(T* p = nullptr) {
    ptr_ = p;
    if (p != nullptr) {
      const Object* o = p;
      index_ = o->handleIndex();
      generation_ = o->handleGeneration();
    } else {
      index_ = generation_ = 0;
    }
  }

  // Downcast; null when the object is gone or of another type.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

  // Two handles are equal when they name the same object; every dead handle equals null.
  template <class U>
  bool operator==(const Ref<U>& o) const {
    return static_cast<const void*>(get()) == static_cast<const void*>(o.get());
  }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator==(const T* p) const { return get() == p; }

 private:
  T* ptr_ = nullptr;
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace engine
