#pragma once
// The table record of one level: its spawn tables and its waves in play order, matched to
// the level template by name. A level without one plays on its template's own tables and
// has no wave clock.
#include <string>
#include <vector>

#include "game/battle/flow/LevelSpawnData.h"
#include "game/battle/flow/SpawnTables.h"
#include "game/battle/flow/WaveData.h"

namespace varnok {

struct LevelInfo {
  std::vector<::varnok::LevelSpawnData> SpawnDatas;  // import only
  std::vector<::varnok::SpawnData> SpawnData;
  std::vector<SpawnDataBoss> SpawnBossData;
  std::vector<::varnok::SpawnCount> SpawnCount;
  std::vector<::varnok::WaveData> WaveDatas;
  std::string LevelName;  // the name of the level template it belongs to
};

}  // namespace varnok
