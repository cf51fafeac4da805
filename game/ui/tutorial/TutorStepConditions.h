#pragma once
// The tutorial's start and force-end conditions: what the saved game, the running battle
// and the screens say right now. Each reads its own corner of the game and holds false
// when that corner is not there (no battle, no lobby, no upgrade row).
#include <vector>

#include "engine/core/Object.h"
#include "game/core/StatType.h"
#include "game/ui/tutorial/TutorialStepCondition.h"

namespace varnok {

class TutorialStep;

// Every listed step is done; true for an empty list.
class TutorStepCondition_Follow : public TutorialStepCondition {
 public:
  std::vector<engine::Ref<TutorialStep>> followSteps;
  bool IsDone() const override;
};

// Some lobby upgrade can be bought now.
class TutorStepCondition_CanAnyUpgrade : public TutorialStepCondition {
 public:
  bool IsDone() const override;
};

// The saved level index is past `_level`.
class TutorStepCondition_LevelComplete : public TutorialStepCondition {
 public:
  int _level = 0;
  bool IsDone() const override;
};

// A battle runs on the saved level `_level`.
class TutorStepCondition_IsLevelPlaying : public TutorialStepCondition {
 public:
  int _level = 0;
  bool IsDone() const override;
};

// The lobby's battle button was pressed and its flag is still raised.
class TutorStepCondition_ReadyStartBattle : public TutorialStepCondition {
 public:
  bool IsDone() const override;
};

// At least `_count` lobby upgrades were bought in this save.
class TutorStepCondition_BuyUpgradeCount : public TutorialStepCondition {
 public:
  int _count = 0;
  bool IsDone() const override;
};

// The upgrade of `_statType` can be bought in the lobby (`_isStatic`) or in the running
// battle, once the battle's upgrade panel is set up.
class TutorStepCondition_CanBuyUpgrade : public TutorialStepCondition {
 public:
  bool _isStatic = false;
  StatType _statType = StatType::Unknown;
  bool IsDone() const override;
};

// The lobby is on screen.
class TutorStepCondition_IsLobby : public TutorialStepCondition {
 public:
  bool IsDone() const override;
};

// The player owns an item.
class TutorStepCondition_HaveAnyItem : public TutorialStepCondition {
 public:
  bool IsDone() const override;
};

// The player holds a silver key.
class TutorStepCondition_HasAnySimpleKey : public TutorialStepCondition {
 public:
  bool IsDone() const override;
};

// Whether some popup is open equals `_isAnyPopup`.
class TutorStepCondition_IsAnyPopup : public TutorialStepCondition {
 public:
  bool _isAnyPopup = false;
  bool IsDone() const override;
};

// The battle screen's selected upgrade tab is `_index`.
class TutorStepCondition_IngameUITab : public TutorialStepCondition {
 public:
  int _index = 0;
  bool IsDone() const override;
};

// The lobby's selected tab is `_index`.
class TutorStepCondition_LobbyUITab : public TutorialStepCondition {
 public:
  int _index = 0;
  bool IsDone() const override;
};

// The lobby's tab `_index` is unlocked.
class TutorStepCondition_IsLobbyTabUnlocked : public TutorialStepCondition {
 public:
  int _index = 0;
  bool IsDone() const override;
};

// A hero that is not open at the start of a save has been opened.
class TutorStepCondition_IsAnyHeroUnlocked : public TutorialStepCondition {
 public:
  bool IsDone() const override;
};

}  // namespace varnok
