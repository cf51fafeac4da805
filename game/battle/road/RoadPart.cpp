/*
 * Refills a road piece's spawner list when it wakes, clearing it first so that a repeated Awake
 * leaves no duplicates.
 */
#include "game/battle/road/RoadPart.h"

#include "engine/core/GameObject.h"

namespace varnok {

void RoadPart::Awake() {
  spawners_.clear();
  for (RoadSpawner* spawner : gameObject()->GetComponentsInChildren<RoadSpawner>(true)) spawners_.emplace_back(spawner);
}

}  // namespace varnok
