#pragma once
// A spawn point of a level: normal enemies walk in from here, one living enemy per point
// at a time. It faces the tower from the level start on, and its distance from the tower
// follows the hero's range.
#include "engine/core/Component.h"

namespace varnok {

class EnemySpawner : public engine::Component {
 public:
  // The battle clock at this point's last spawn; 0 at the level start.
  float LastSpawnTimer = 0;
};

}  // namespace varnok
