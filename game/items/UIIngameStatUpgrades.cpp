/*
 * Binds the battle panel's button fields to the shared table of stats and groups. SetupUpgrades
 * walks both in step, sets each button up on the battle ladder and files it under its group. The
 * group queries then filter those lists by unlock state at the moment of the call, so an unlock
 * shows up without another set-up.
 */
#include "game/items/UIIngameStatUpgrades.h"

#include "game/items/UpgradeButtons.h"
#include "game/items/UpgradeManager.h"

namespace varnok {

namespace {

// Entry i must be the button for entry i of kUpgradeButtons, which is not the order the fields are
// declared in: index 2 is health here, but critical chance in the class. A swap would give a
// button another stat's row and group. The first six entries also serve the tutorial.
constexpr std::array<engine::Ref<StatUpgrade> UIIngameStatUpgrades::*, 17> kButtonFields = {
    &UIIngameStatUpgrades::_upgradeDamage,          &UIIngameStatUpgrades::_upgradeSpeed,
    &UIIngameStatUpgrades::_upgradeHP,              &UIIngameStatUpgrades::_upgradeHPRegen,
    &UIIngameStatUpgrades::_upgradeCrit,            &UIIngameStatUpgrades::_upgradeCritMult,
    &UIIngameStatUpgrades::_upgradeRange,           &UIIngameStatUpgrades::_upgradeRangeDamage,
    &UIIngameStatUpgrades::_upgradeDefMult,         &UIIngameStatUpgrades::_upgradeDefAbs,
    &UIIngameStatUpgrades::_upgradeBonusCoin,       &UIIngameStatUpgrades::_upgradeBonusMeta,
    &UIIngameStatUpgrades::_upgradeWaveCoin,        &UIIngameStatUpgrades::_upgradeWaveMeta,
    &UIIngameStatUpgrades::_upgradeFreeAttackUpgrade, &UIIngameStatUpgrades::_upgradeFreeDefenseUpgrade,
    &UIIngameStatUpgrades::_upgradeFreeEconomyUpgrade};

}  // namespace

void UIIngameStatUpgrades::Start() { SetupUpgrades(); }

void UIIngameStatUpgrades::SetupUpgrades() {
  // Set-up runs more than once, so the lists are emptied first; otherwise each run would add every
  // button again and skew any draw from a group.
  _attackUpgrades.clear();
  _defenseUpgrades.clear();
  _economyUpgrades.clear();
  for (size_t i = 0; i < kButtonFields.size(); ++i) {
    const engine::Ref<StatUpgrade>& button = this->*kButtonFields[i];
    if (StatUpgrade* b = button.get()) b->Setup(kUpgradeButtons[i].type, false);
    // An unassigned button is filed as well, and Unlocked skips it later. A full pass files 6
    // attack, 4 defence and 7 economy entries.
    switch (kUpgradeButtons[i].group) {
      case UpgradeGroup::Attack: _attackUpgrades.push_back(button); break;
      case UpgradeGroup::Defense: _defenseUpgrades.push_back(button); break;
      case UpgradeGroup::Economy: _economyUpgrades.push_back(button); break;
    }
  }
}

std::vector<StatUpgrade*> UIIngameStatUpgrades::Unlocked(const std::vector<engine::Ref<StatUpgrade>>& group) {
  std::vector<StatUpgrade*> unlocked;
  const UpgradeManager& manager = UpgradeManager::Instance();
  for (const engine::Ref<StatUpgrade>& button : group)
    if (StatUpgrade* b = button.get(); b != nullptr && b->GetUpgradeData() != nullptr &&
                                       manager.IsUpgradeUnlocked(*b->GetUpgradeData()))
      unlocked.push_back(b);
  return unlocked;
}

std::vector<StatUpgrade*> UIIngameStatUpgrades::Upgrades(UpgradeGroup group) const {
  switch (group) {
    case UpgradeGroup::Attack: return AttackUpgrades();
    case UpgradeGroup::Defense: return DefenseUpgrades();
    case UpgradeGroup::Economy: return EconomyUpgrades();
  }
  // Reached only by a value outside the three groups, which gets an empty list.
  return {};
}

const std::vector<engine::Ref<StatUpgrade>>& UIIngameStatUpgrades::StatUpgrades() {
  // Filled on the first call and then reused. The list holds references to the buttons, not their
  // rows, so it stays valid when set-up runs again.
  if (_statUpgrades.empty())
    for (size_t i = 0; i < kTutorialUpgradeCount; ++i) _statUpgrades.push_back(this->*kButtonFields[i]);
  return _statUpgrades;
}

bool UIIngameStatUpgrades::IsInit() {
  // A missing button, or a stat without a row, keeps this false even after set-up has run.
  for (const engine::Ref<StatUpgrade>& button : StatUpgrades())
    if (button.get() == nullptr || button->GetUpgradeData() == nullptr) return false;
  return true;
}

}  // namespace varnok
