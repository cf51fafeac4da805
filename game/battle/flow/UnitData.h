#pragma once
// One row of the unit table: an enemy kind's values at one strength. The spawner copies
// its health, damage and kill rewards onto the enemies it creates (a live enemy walks and
// hits as its template says); the simulator also walks and hits with the row's speeds.
#include <memory>
#include <string>
#include <vector>

#include "engine/templates/Template.h"
#include "game/battle/flow/DataWithId.h"

namespace varnok {

enum class UnitType : int32_t {
  Base1 = 0,
  Base2 = 1,
  Base3 = 2,
  Fat1 = 3,
  Fat2 = 4,
  Fat3 = 5,
  Fast1 = 6,
  Fast2 = 7,
  Fast3 = 8,
  Boss = 9,
};

struct UnitData : DataWithId {
  UnitType Type = UnitType::Base1;
  int Level = 0;
  float Hp = 0;
  float Dmg = 0;
  float Exp = 0;
  float KillCoreCurrency = 0;
  float KillMetaCurrency = 0;
  float moveSpeed = 0;    // units per second, in simulated battles
  float attackSpeed = 0;  // seconds between hits, in simulated battles
  std::string Path;       // import only
  engine::TemplateRef Template;
  std::string TypeName;   // import only
};

// The imported unit table; not read while the game runs.
struct UnitsConfig {
  std::vector<std::shared_ptr<UnitData>> Units;
};

}  // namespace varnok
