#pragma once
// Helpers over whole stat sets: the walk over every stat type, fresh sets, interpolation
// between two sets, and the one step where a stat is scaled by its own multiplier stat.
#include <array>

#include "game/core/Stats.h"

namespace varnok {

struct ProxyStats {
  // Every stat type but Unknown in ascending order (MaxHp first, RegenHpMultiplier last).
  // A compile-time constant: nothing to build, safe on any thread.
  static const std::array<StatType, kStatTypeCount>& IterateStatTypes() { return kAllStatTypes; }

  static Stats CreateEmptyStatDictionary() { return Stats(); }
  static Stats CreateStatDictionaryWithValue(float value) { return Stats(value); }

  // from + t × (to − from) for every stat, with t clamped to [0, 1].
  static Stats Lerp(const Stats& fromStats, const Stats& toStats, float t);

  // The last step of building the hero's set: MaxHp, RegenHp, BonusDamage and AttackSpeed
  // each × (1 + their multiplier stat). Every other multiplier stays a summed fraction
  // that its reader applies as 1 + value (or 1 − value for defences).
  static void ApplyOwnMultipliers(Stats& stats);
};

}  // namespace varnok
