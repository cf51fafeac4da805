/*
 * Start draws one index and sets every direct child on or off to match it; without children it
 * does nothing.
 */
#include "game/ui/widgets/RandomChild.h"

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"

namespace varnok {

void RandomChild::Start() {
  const int count = transform()->childCount();
  if (count == 0) return;
  const int chosen = engine::Random::Range(0, count);
  for (int i = 0; i < count; ++i) transform()->GetChild(i)->gameObject()->SetActive(i == chosen);
}

}  // namespace varnok
