#pragma once
// What a simulated battle plays: the hero's spawn point, the enemy spawn points, the stat
// multipliers by battle time and the level's spawn tables. Built once (on the main thread)
// and shared read-only by every battle of a run; each battle keeps its own clocks beside it.
#include <vector>

#include "engine/math/Vector.h"
#include "game/battle/flow/LevelInfo.h"
#include "game/battle/flow/SpawnTables.h"

namespace varnok {

struct SimLevel {
  engine::Vector3 HeroStartPos;
  std::vector<engine::Vector3> Spawners;
  std::vector<SpawnMult> spawnMults;
  const LevelInfo* levelInfo = nullptr;

  // The latest boss time; 0 without boss entries.
  float MaxSpawnTimer() const;
};

}  // namespace varnok
