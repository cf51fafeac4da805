/*
 * Scans a level's boss entries for the largest time, starting from 0, so negative times never
 * show.
 */
#include "game/sim/SimLevel.h"

#include <algorithm>

namespace varnok {

float SimLevel::MaxSpawnTimer() const {
  float latest = 0;
  if (levelInfo == nullptr) return latest;
  for (const SpawnDataBoss& boss : levelInfo->SpawnBossData) latest = std::max(latest, boss.time);
  return latest;
}

}  // namespace varnok
