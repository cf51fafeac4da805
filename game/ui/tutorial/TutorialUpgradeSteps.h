#pragma once
// Steps that wait for an upgrade to be bought: any lobby upgrade the player can afford
// (each shows its hand), or one named upgrade of the lobby or the battle, with the other
// buttons held while it runs when `_lockOther` says so.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/ui/tutorial/TutorialStep.h"

namespace varnok {

class StatUpgrade;

// The hand and click listener a step puts on one upgrade button.
struct TutorialUpgradeMark {
  engine::Ref<StatUpgrade> button;
  engine::Subscription click;
};

class TutorialStep_BuyAnyUpgrade : public TutorialStep {
 public:
  std::vector<engine::Ref<StatUpgrade>> canUpgradeItems;
  bool _wasBuy = false;

  void Setup() override;
  bool IsComplete() override { return _wasBuy || IsTargetMissing(); }
  void Complete() override;

 private:
  std::vector<TutorialUpgradeMark> marks_;
};

class TutorialStep_BuyUpgrade : public TutorialStep {
 public:
  bool _isStatic = false;  // lobby upgrades; battle upgrades when false
  bool _lockOther = true;
  std::string _upgradeName;  // the upgrade row's name
  bool _wasBuy = false;

  void Setup() override;
  bool IsComplete() override { return _wasBuy || IsTargetMissing(); }
  void Complete() override;

 private:
  TutorialUpgradeMark mark_;
  std::vector<engine::Ref<StatUpgrade>> others_;
};

}  // namespace varnok
