#pragma once
// The lobby upgrades popup: the 17 upgrade buttons on the lobby ladder (levels bought with
// Meta), grouped into tiers whose unlock panels count the levels bought below them, and
// optional tabs. It follows every change of the player's Meta.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/items/StatUpgrade.h"
#include "game/ui/shell/UIComponent.h"

namespace engine {
class Button;
class ContentSizeFitter;
}  // namespace engine

namespace varnok {

class UpgradesUI : public UIComponent {
 public:
  engine::Ref<StatUpgrade> upgradeDamage;
  engine::Ref<StatUpgrade> upgradeSpeed;
  engine::Ref<StatUpgrade> upgradeCrit;
  engine::Ref<StatUpgrade> upgradeCritMult;
  engine::Ref<StatUpgrade> upgradeRange;
  engine::Ref<StatUpgrade> upgradeRangeDamage;
  engine::Ref<StatUpgrade> upgradeHP;
  engine::Ref<StatUpgrade> upgradeHPRegen;
  engine::Ref<StatUpgrade> upgradeDefMult;
  engine::Ref<StatUpgrade> upgradeDefAbs;
  engine::Ref<StatUpgrade> upgradeBonusCoin;
  engine::Ref<StatUpgrade> upgradeBonusMeta;
  engine::Ref<StatUpgrade> upgradeWaveCoin;
  engine::Ref<StatUpgrade> upgradeWaveMeta;
  engine::Ref<StatUpgrade> upgradeFreeAttackUpgrade;
  engine::Ref<StatUpgrade> upgradeFreeDefenseUpgrade;
  engine::Ref<StatUpgrade> upgradeFreeEconomyUpgrade;
  engine::Ref<engine::ContentSizeFitter> fitter;
  // Parallel lists: pressing tab button i shows tab panel i only. Both may be empty.
  std::vector<engine::Ref<engine::Button>> tabButtons;
  std::vector<engine::Ref<engine::GameObject>> tabPanels;
  engine::Ref<engine::Button> closeButton;  // optional

  // The 17 buttons in set-up order (the stat table's order); absent ones are skipped.
  std::vector<StatUpgrade*> Buttons() const;
  // The damage, speed, health, regeneration, critical chance and multiplier buttons, which
  // the tutorial's upgrade steps point at.
  const std::vector<engine::Ref<StatUpgrade>>& StatUpgrades();

  void Show() override;
  // Sets every button up on the lobby ladder, then lets the tier panels re-count.
  void UpdateContent();
  int SelectTab() const { return selectTab_; }
  void SetSelectTab(int value);
  void OnButton_Tab(int n) { SetSelectTab(n); }

  bool IsPopup() const override { return true; }
  void Prepare() override;
  void Awake() override;
  void Update() override;

 private:
  std::vector<engine::Ref<StatUpgrade>> statUpgrades;
  int selectTab_ = 0;
  bool prepared_ = false;
};

}  // namespace varnok
