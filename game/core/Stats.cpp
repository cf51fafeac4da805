/*
 * Holds the stat names and the checked access to a stat set. Stat types count from 1 and array
 * slots from 0, and Index is where a type is both checked and shifted.
 */
#include "game/core/Stats.h"

#include <fmt/format.h>

#include <stdexcept>

namespace varnok {

namespace {
// Indexed by the enum's numeric value, so the order must match StatType. The size is explicit: a
// missing name would still compile and leave a null at the end.
constexpr const char* kStatNames[kStatTypeCount + 1] = {
    "Unknown",
    "MaxHp",
    "RegenHp",
    "BonusDamage",
    "BonusDamageMultiplier",
    "DamageToBossMultiplier",
    "AttackSpeed",
    "ExpMultiplier",
    "MetaCurrencyMultiplier",
    "CoreCurrencyMultiplier",
    "CriticalDamageChance",
    "CriticalDamageMultiplier",
    "Range",
    "RangeDamageMultiplier",
    "DefenseMultiplier",
    "DefenseFromNormalMultiplier",
    "DefenseFromBossMultiplier",
    "AbsoluteDefense",
    "WaveCoin",
    "WaveMeta",
    "KillNormalUnitChance",
    "FreeAttackUpgradeChance",
    "FreeDefenseUpgradeChance",
    "FreeEconomyUpgradeChance",
    "MaxHpMultiplier",
    "AttackSpeedMultiplier",
    "RegenHpMultiplier",
};
}  // namespace

const char* StatTypeName(StatType type) {
  return IsStatType(type) ? kStatNames[static_cast<size_t>(type)] : kStatNames[0];
}

size_t Stats::Index(StatType type) {
  if (!IsStatType(type))
    throw std::out_of_range(fmt::format("stat type {} is not a key of a stat set", static_cast<int32_t>(type)));
  // MaxHp (1) lands in slot 0 and RegenHpMultiplier (26) in slot 25.
  return static_cast<size_t>(type) - 1;
}

void Stats::Add(std::span<const StatData> statDatas) {
  // Validate first so a bad list leaves the set as it was instead of half-added.
  for (const StatData& data : statDatas) Index(data.type);
  // Every type has passed the check above, so this loop cannot throw halfway.
  for (const StatData& data : statDatas) values_[Index(data.type)] += data.value;
}

void Stats::Add(const Stats& stats) {
  for (size_t i = 0; i < kStatTypeCount; ++i) values_[i] += stats.values_[i];
}

}  // namespace varnok
