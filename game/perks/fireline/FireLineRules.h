#pragma once
// The fire line's rules on plain data: the burn, and the simulator's check clock. The live
// ring burns what crosses it, taking a share of the enemy's maximum health; the simulator
// burns what stands within the hero's range four times a second, taking a share of its
// current health. Each passes its own health figure.
#include "engine/math/Vector.h"
#include "game/perks/PerkTiming.h"

namespace varnok::FireLineRules {

inline constexpr float kCheckCooldown = 0.25f;

inline float Burn(float damageConst, float enemyHealth, float mobHealthLoss, float bonusDamage, float damageMod) {
  return damageConst + enemyHealth * mobHealthLoss + bonusDamage * damageMod;
}

// The simulator's checks: the first at once, then every kCheckCooldown seconds (a
// VolleyTimer started with this tuning).
inline VolleyTuning CheckClock() { return {0, kCheckCooldown, 1, 0}; }

// Burnt by the simulator: within the hero's range of the hero (three-dimensional).
inline bool InRange(engine::Vector3 hero, engine::Vector3 enemy, float heroRange) {
  return engine::Vector3::Distance(hero, enemy) <= heroRange;
}

}  // namespace varnok::FireLineRules
