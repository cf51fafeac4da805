#include "engine/core/Object.h"

#include <vector>

namespace engine::detail {

uint32_t AcquireSlot(uint32_t& generation) {
  auto& t = Slots();
  uint32_t index;
  if (!t.freeList.empty()) {
    index = t.freeList.back();
    t.freeList.pop_back();
  } else {
    index = static_cast<uint32_t>(t.generations.size());
    t.generations.push_back(1);
  }
  generation = t.generations[index];
  return index;
}

void ReleaseSlot(uint32_t index) {
  auto& t = Slots();
  if (index == 0 || index >= t.generations.size()) return;
  // Bumping the generation turns every handle to the old object null.
  ++t.generations[index];
  t.freeList.push_back(index);
}

}  // namespace engine::detail
