#pragma once
// The rows of a level's spawn tables, all timed on the battle clock (a range contains t
// when min <= t <= max): how many enemies may be alive, how strong they are, which kinds
// may come, and the boss entries at wave ends.
#include "engine/templates/Template.h"
#include "game/battle/flow/UnitData.h"
#include "game/core/MinMaxValue.h"

namespace varnok {

// While the clock is in `time`, up to `count` enemies may be alive.
struct SpawnCount {
  MinMaxValue<float> time;
  int count = 0;
};

// Stat multiplier of the enemies spawned while the clock is in `time`.
struct SpawnMult {
  MinMaxValue<float> time;
  float statMult = 1;
};

// One enemy kind that may spawn while the clock is in `time`, at most `maxCount` alive at
// once (0: no limit).
struct SpawnData {
  MinMaxValue<float> time;
  engine::TemplateRef unitTemplate;
  ::varnok::UnitData UnitData;
  float spawnWeight = 1;
  int maxCount = 0;
};

// A boss due once the clock reaches `time`. While it lives, `disableSpawn` holds back the
// normal enemies and `timeStop` the clock; with both it is a real boss, with its own bar.
struct SpawnDataBoss {
  float time = 0;
  engine::TemplateRef unitTemplate;
  ::varnok::UnitData unitData;
  bool disableSpawn = false;
  bool timeStop = false;

  bool IsBoss() const { return disableSpawn && timeStop; }
};

}  // namespace varnok
