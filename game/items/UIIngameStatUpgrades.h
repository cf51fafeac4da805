#pragma once
// The battle screen's upgrade panel: the 17 upgrade buttons on the battle ladder (levels
// bought with Core), sorted into the attack, defence and economy groups from whose unlocked
// buttons the battle loop draws its free upgrades.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/battle/flow/BattleScreens.h"
#include "game/items/StatUpgrade.h"

namespace varnok {

class UIIngameStatUpgrades : public engine::Component {
 public:
  engine::Ref<StatUpgrade> _upgradeDamage;
  engine::Ref<StatUpgrade> _upgradeSpeed;
  engine::Ref<StatUpgrade> _upgradeCrit;
  engine::Ref<StatUpgrade> _upgradeCritMult;
  engine::Ref<StatUpgrade> _upgradeRange;
  engine::Ref<StatUpgrade> _upgradeRangeDamage;
  engine::Ref<StatUpgrade> _upgradeHP;
  engine::Ref<StatUpgrade> _upgradeHPRegen;
  engine::Ref<StatUpgrade> _upgradeDefMult;
  engine::Ref<StatUpgrade> _upgradeDefAbs;
  engine::Ref<StatUpgrade> _upgradeBonusCoin;
  engine::Ref<StatUpgrade> _upgradeBonusMeta;
  engine::Ref<StatUpgrade> _upgradeWaveCoin;
  engine::Ref<StatUpgrade> _upgradeWaveMeta;
  engine::Ref<StatUpgrade> _upgradeFreeAttackUpgrade;
  engine::Ref<StatUpgrade> _upgradeFreeDefenseUpgrade;
  engine::Ref<StatUpgrade> _upgradeFreeEconomyUpgrade;

  // Sets every button up on the battle ladder and refills the three groups. The battle
  // screen calls it when it starts, when a battle starts and when a perk is taken; the
  // panel also does it once when it first runs.
  void SetupUpgrades();

  // The group's buttons whose rows are unlocked, in group order.
  std::vector<StatUpgrade*> AttackUpgrades() const { return Unlocked(_attackUpgrades); }
  std::vector<StatUpgrade*> DefenseUpgrades() const { return Unlocked(_defenseUpgrades); }
  std::vector<StatUpgrade*> EconomyUpgrades() const { return Unlocked(_economyUpgrades); }
  std::vector<StatUpgrade*> Upgrades(UpgradeGroup group) const;

  // The same six buttons as on the lobby screen, for the tutorial.
  const std::vector<engine::Ref<StatUpgrade>>& StatUpgrades();
  // Every one of those six has its row (set-up has run).
  bool IsInit();

  void Start() override;

 private:
  static std::vector<StatUpgrade*> Unlocked(const std::vector<engine::Ref<StatUpgrade>>& group);

  std::vector<engine::Ref<StatUpgrade>> _statUpgrades;
  std::vector<engine::Ref<StatUpgrade>> _attackUpgrades;
  std::vector<engine::Ref<StatUpgrade>> _defenseUpgrades;
  std::vector<engine::Ref<StatUpgrade>> _economyUpgrades;
};

}  // namespace varnok
