#pragma once
// The numbers of the moment that analytics events report, as plain values. The callers
// read them from the saved state, the running battle and the upgrades, and the events
// apply the reporting rules (level numbering, truncation, rounding, perk entries) alike.
#include <string>
#include <vector>

namespace varnok {

// The player's progress as saved.
struct ProgressReading {
  int savedLevel = 0;    // the saved level index; reported as the level number, one higher
  int attemptCount = 0;  // attempts at the current level
};

// The levels of the six main stat upgrades (in battle, or in the lobby).
struct StatUpgradeLevels {
  int damage = 0;       // BonusDamage
  int attackSpeed = 0;  // AttackSpeed
  int health = 0;       // MaxHp
  int hpRegen = 0;      // RegenHp
  int crit = 0;         // CriticalDamageChance
  int critMult = 0;     // CriticalDamageMultiplier
};

// The in-battle levels of the three free-upgrade chances.
struct FreeUpgradeLevels {
  int attack = 0;
  int defense = 0;
  int economy = 0;
};

// One perk taken in the running battle.
struct PerkReading {
  std::string line;           // the name of the first level of its line
  std::string group;          // its perk group's text
  std::string analyticsName;  // how analytics names this level
  int level = 0;              // 0 for the first level of a line
};

// The running battle.
struct BattleReading {
  ProgressReading progress;
  float timer = 0;      // battle time in seconds
  int charLevel = 0;    // the hero's level in this battle
  int kills = 0;
  StatUpgradeLevels battleLevels;
  StatUpgradeLevels lobbyLevels;
  FreeUpgradeLevels freeLevels;
  double metaCollected = 0;  // reported truncated
  double coreCollected = 0;  // reported truncated
  std::vector<PerkReading> perks;  // in the order they were taken
};

}  // namespace varnok
