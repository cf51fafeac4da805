#pragma once
// The level list: the table records of the levels, the level templates in play order
// (the saved level index picks one) and the hero trial level.
#include <memory>
#include <vector>

#include "engine/templates/Template.h"
#include "game/battle/flow/LevelInfo.h"

namespace varnok {

class LevelsConfig {
 public:
  std::vector<LevelInfo> Levels;
  std::vector<engine::TemplateRef> LevelTemplates;
  engine::TemplateRef TrialLevelTemplate;
};

}  // namespace varnok
