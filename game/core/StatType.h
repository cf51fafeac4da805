#pragma once
// The vocabulary of fighter numbers. The numeric values are fixed: saved data and the
// simulator index stat arrays by them, so a member is never renumbered or reordered.
#include <array>
#include <cstddef>
#include <cstdint>

namespace varnok {

enum class StatType : int32_t {
  Unknown = 0,  // not a stat: never a key of a stat set, rejected in configuration
  MaxHp = 1,
  RegenHp = 2,
  BonusDamage = 3,
  BonusDamageMultiplier = 4,
  DamageToBossMultiplier = 5,
  AttackSpeed = 6,
  ExpMultiplier = 7,
  MetaCurrencyMultiplier = 8,
  CoreCurrencyMultiplier = 9,
  CriticalDamageChance = 10,
  CriticalDamageMultiplier = 11,
  Range = 12,
  RangeDamageMultiplier = 13,
  DefenseMultiplier = 14,
  DefenseFromNormalMultiplier = 15,
  DefenseFromBossMultiplier = 16,
  AbsoluteDefense = 17,
  WaveCoin = 18,
  WaveMeta = 19,
  KillNormalUnitChance = 20,
  FreeAttackUpgradeChance = 21,
  FreeDefenseUpgradeChance = 22,
  FreeEconomyUpgradeChance = 23,
  MaxHpMultiplier = 24,
  AttackSpeedMultiplier = 25,
  RegenHpMultiplier = 26,
};

inline constexpr size_t kStatTypeCount = 26;

// Every stat type but Unknown, in ascending order of value. A constant, so any thread
// (the simulator's workers included) may walk it without locking.
inline constexpr std::array<StatType, kStatTypeCount> kAllStatTypes = [] {
  std::array<StatType, kStatTypeCount> all{};
  for (size_t i = 0; i < kStatTypeCount; ++i) all[i] = static_cast<StatType>(i + 1);
  return all;
}();

constexpr bool IsStatType(StatType type) {
  return static_cast<int32_t>(type) >= 1 && static_cast<int32_t>(type) <= static_cast<int32_t>(kStatTypeCount);
}

// The name configuration files use ("MaxHp"); "Unknown" for values outside the enum.
const char* StatTypeName(StatType type);

}  // namespace varnok
