#pragma once
// The 17 upgradable stats in the order their buttons are set up on both upgrade screens,
// each with the battle panel group it belongs to. The battle loop draws its free upgrades
// from the unlocked rows of a group, in this order.
#include <array>
#include <vector>

#include "game/battle/flow/BattleScreens.h"
#include "game/core/StatType.h"

namespace varnok {

struct UpgradeButtonSlot {
  StatType type;
  UpgradeGroup group;
};

inline constexpr std::array<UpgradeButtonSlot, 17> kUpgradeButtons = {{
    {StatType::BonusDamage, UpgradeGroup::Attack},
    {StatType::AttackSpeed, UpgradeGroup::Attack},
    {StatType::MaxHp, UpgradeGroup::Defense},
    {StatType::RegenHp, UpgradeGroup::Defense},
    {StatType::CriticalDamageChance, UpgradeGroup::Attack},
    {StatType::CriticalDamageMultiplier, UpgradeGroup::Attack},
    {StatType::Range, UpgradeGroup::Attack},
    {StatType::RangeDamageMultiplier, UpgradeGroup::Attack},
    {StatType::DefenseMultiplier, UpgradeGroup::Defense},
    {StatType::AbsoluteDefense, UpgradeGroup::Defense},
    {StatType::CoreCurrencyMultiplier, UpgradeGroup::Economy},
    {StatType::MetaCurrencyMultiplier, UpgradeGroup::Economy},
    {StatType::WaveCoin, UpgradeGroup::Economy},
    {StatType::WaveMeta, UpgradeGroup::Economy},
    {StatType::FreeAttackUpgradeChance, UpgradeGroup::Economy},
    {StatType::FreeDefenseUpgradeChance, UpgradeGroup::Economy},
    {StatType::FreeEconomyUpgradeChance, UpgradeGroup::Economy},
}};

// The first six (damage, speed, health, regeneration, critical chance and multiplier):
// the buttons the tutorial's upgrade steps point at.
inline constexpr size_t kTutorialUpgradeCount = 6;

// The stat types of a group, in table order.
std::vector<StatType> UpgradeGroupTypes(UpgradeGroup group);

}  // namespace varnok
