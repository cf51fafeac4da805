#pragma once
// Where scene objects and their components live. A battle keeps a crowd of them, every
// one read every frame; from the general heap they would lie among strings, lists and
// maps, each on a page of its own. Here objects of one size come from shared chunks
// (backed by large pages where the system offers them), so a crowd sits close together
// and a frame over it misses the cache and the page tables far less.
//
// Freed blocks go back to their size's free list and serve the next object of that
// size; chunks are kept for the life of the process. Safe from any thread.
#include <cstddef>
#include <new>

namespace engine {

namespace detail {
void* ArenaAllocate(std::size_t size);
void ArenaFree(void* block, std::size_t size) noexcept;
}  // namespace detail

// A base that puts its class, and every class derived from it, in the arena. Its users
// delete through a virtual destructor (or as their own type), so `size` is always the
// size of the object's own type.
struct ArenaAllocated {
  static void* operator new(std::size_t size) { return detail::ArenaAllocate(size); }
  static void operator delete(void* block, std::size_t size) noexcept { detail::ArenaFree(block, size); }
  // A type that asks for more alignment than the arena's gives is left to the general heap.
  static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
  static void operator delete(void* block, std::size_t size, std::align_val_t align) noexcept {
    ::operator delete(block, size, align);
  }
};

}  // namespace engine
