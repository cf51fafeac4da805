#pragma once
// A fighter's numbers: one float for every stat type, always all 26 of them. Units,
// upgrades, items and perks each build or contribute a set; contributions of one type
// always add, and the few multiplier stats are applied by the code that reads them.
#include <array>
#include <span>

#include "game/core/StatType.h"

namespace varnok {

// One configured contribution: `value` is added to the stat of `type`.
struct StatData {
  StatType type = StatType::Unknown;
  float value = 0;

  bool operator==(const StatData&) const = default;
};

class Stats {
 public:
  // Every stat at 0.
  Stats() = default;
  // Every stat at `value`.
  explicit Stats(float value) { values_.fill(value); }
  // Every stat at 0, then the entries added in order.
  explicit Stats(std::span<const StatData> statDatas) { Add(statDatas); }

  // Adds each entry's value to its type; several entries of one type sum.
  // An Unknown entry throws std::out_of_range before anything is added.
  void Add(std::span<const StatData> statDatas);
  void Add(const Stats& stats);

  // The stat of `type`. Unknown is not a key: std::out_of_range.
  float& operator[](StatType type) { return values_[Index(type)]; }
  float operator[](StatType type) const { return values_[Index(type)]; }

  float MaxHp() const { return Get<StatType::MaxHp>(); }
  float MaxHpMultiplier() const { return Get<StatType::MaxHpMultiplier>(); }
  float RegenHp() const { return Get<StatType::RegenHp>(); }
  float RegenHpMultiplier() const { return Get<StatType::RegenHpMultiplier>(); }
  float AttackSpeed() const { return Get<StatType::AttackSpeed>(); }
  float AttackSpeedMultiplier() const { return Get<StatType::AttackSpeedMultiplier>(); }
  float BonusDamage() const { return Get<StatType::BonusDamage>(); }
  float BonusDamageMultiplier() const { return Get<StatType::BonusDamageMultiplier>(); }
  float DamageToBossMultiplier() const { return Get<StatType::DamageToBossMultiplier>(); }
  float Range() const { return Get<StatType::Range>(); }
  float RangeDamageMultiplier() const { return Get<StatType::RangeDamageMultiplier>(); }
  float CriticalDamageChance() const { return Get<StatType::CriticalDamageChance>(); }
  float CriticalDamageMultiplier() const { return Get<StatType::CriticalDamageMultiplier>(); }
  float DefenseMultiplier() const { return Get<StatType::DefenseMultiplier>(); }
  float DefenseFromNormalMultiplier() const { return Get<StatType::DefenseFromNormalMultiplier>(); }
  float DefenseFromBossMultiplier() const { return Get<StatType::DefenseFromBossMultiplier>(); }
  float AbsoluteDefense() const { return Get<StatType::AbsoluteDefense>(); }
  float FreeAttackUpgradeChance() const { return Get<StatType::FreeAttackUpgradeChance>(); }
  float FreeDefenseUpgradeChance() const { return Get<StatType::FreeDefenseUpgradeChance>(); }
  float FreeEconomyUpgradeChance() const { return Get<StatType::FreeEconomyUpgradeChance>(); }
  float KillNormalUnitChance() const { return Get<StatType::KillNormalUnitChance>(); }
  float CoreCurrencyMultiplier() const { return Get<StatType::CoreCurrencyMultiplier>(); }
  float MetaCurrencyMultiplier() const { return Get<StatType::MetaCurrencyMultiplier>(); }
  float ExpMultiplier() const { return Get<StatType::ExpMultiplier>(); }
  float WaveCoin() const { return Get<StatType::WaveCoin>(); }
  float WaveMeta() const { return Get<StatType::WaveMeta>(); }

  // The values by type, index = value of the type − 1 (kAllStatTypes order).
  const std::array<float, kStatTypeCount>& Values() const { return values_; }

  bool operator==(const Stats&) const = default;

 private:
  static size_t Index(StatType type);
  template <StatType kType>
  float Get() const {
    return values_[static_cast<size_t>(kType) - 1];
  }

  std::array<float, kStatTypeCount> values_{};
};

}  // namespace varnok
