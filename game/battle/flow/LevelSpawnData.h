#pragma once
// One imported row of a level's spawn table, kept beside the level so the table can be
// imported again in the same shape. The battle reads the spawn tables instead.
#include <string>

#include "game/battle/flow/DataWithId.h"

namespace varnok {

struct LevelSpawnData : DataWithId {
  int Level = 0;
  std::string Wave;
  int EndTime = 0;
  int SpawnCount = 0;
  int Base1Weight = 0;
  std::string Base1Count;
  int Base2Weight = 0;
  std::string Base2Count;
  int Base3Weight = 0;
  std::string Base3Count;
  int Fat1Weight = 0;
  std::string Fat1Count;
  int Fat2Weight = 0;
  std::string Fat2Count;
  int Fat3Weight = 0;
  std::string Fat3Count;
  int Fast1Weight = 0;
  std::string Fast1Count;
  int Fast2Weight = 0;
  std::string Fast2Count;
  int Fast3Weight = 0;
  std::string Fast3Count;
  std::string BossId;
  std::string LevelName;
};

}  // namespace varnok
