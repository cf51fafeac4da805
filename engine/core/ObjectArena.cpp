#include "engine/core/ObjectArena.h"

#include <array>
#include <cstdlib>
#include <mutex>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace engine::detail {

namespace {

constexpr std::size_t kGrain = 16;          // every block is a multiple of this, aligned to it
constexpr std::size_t kLargest = 4096;      // larger objects go to the general heap
constexpr std::size_t kChunk = 2u << 20;    // one large page
constexpr std::size_t kClasses = kLargest / kGrain;

struct FreeBlock {
  FreeBlock* next;
};

class Arena {
 public:
  void* Allocate(std::size_t size) {
    const std::size_t cls = ClassOf(size);
    std::lock_guard lock(mutex_);
    if (FreeBlock* block = free_[cls]) {
      free_[cls] = block->next;
      return block;
    }
    const std::size_t bytes = (cls + 1) * kGrain;
    if (left_ < bytes) NewChunk();
    void* block = next_;
    next_ += bytes;
    left_ -= bytes;
    return block;
  }

  void Free(void* block, std::size_t size) noexcept {
    const std::size_t cls = ClassOf(size);
    std::lock_guard lock(mutex_);
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = free_[cls];
    free_[cls] = freed;
  }

 private:
  // Class c holds blocks of (c + 1) * kGrain bytes.
  static std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kGrain; }

  void NewChunk() {
    // The rest of the old chunk is too small for this block; it stays unused.
    void* chunk = std::aligned_alloc(kChunk, kChunk);
    if (chunk == nullptr) throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    madvise(chunk, kChunk, MADV_HUGEPAGE);  // a hint: without large pages it is plain memory
#endif
    next_ = static_cast<char*>(chunk);
    left_ = kChunk;
  }

  std::mutex mutex_;
  std::array<FreeBlock*, kClasses> free_{};
  char* next_ = nullptr;
  std::size_t left_ = 0;
};

// Never destroyed: objects may be freed while statics are being torn down.
Arena& TheArena() {
  static Arena* arena = new Arena;
  return *arena;
}

// Under AddressSanitizer every object comes from the general heap, so that a read of a
// destroyed object is caught instead of landing in a block the arena has handed out again.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUseArena = false;
#else
constexpr bool kUseArena = true;
#endif

}  // namespace

void* ArenaAllocate(std::size_t size) {
  if (!kUseArena || size > kLargest) return ::operator new(size);
  return TheArena().Allocate(size);
}

void ArenaFree(void* block, std::size_t size) noexcept {
  if (block == nullptr) return;
  if (!kUseArena || size > kLargest) {
    ::operator delete(block, size);
    return;
  }
  TheArena().Free(block, size);
}

}  // namespace engine::detail
