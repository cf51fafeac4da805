/*
 * Blends two stat sets and scales four stats by their own multipliers.
 */
#include "game/core/ProxyStats.h"

#include "engine/math/Mathf.h"

namespace varnok {

Stats ProxyStats::Lerp(const Stats& fromStats, const Stats& toStats, float t) {
  t = engine::Mathf::Clamp01(t);
  Stats result;
  for (StatType type : kAllStatTypes) result[type] = fromStats[type] + t * (toStats[type] - fromStats[type]);
  return result;
}

void ProxyStats::ApplyOwnMultipliers(Stats& stats) {
  // Multipliers are fractions: MaxHp 200 with 0.25 becomes 250. A second call on the same set
  // would scale it again.
  stats[StatType::MaxHp] *= 1.0f + stats.MaxHpMultiplier();
  stats[StatType::RegenHp] *= 1.0f + stats.RegenHpMultiplier();
  stats[StatType::BonusDamage] *= 1.0f + stats.BonusDamageMultiplier();
  stats[StatType::AttackSpeed] *= 1.0f + stats.AttackSpeedMultiplier();
}

}  // namespace varnok
