#pragma once
// The bodies of a simulated battle as plain structs: enemies in a slot pool addressed by
// generation-checked handles (a slot is reused after a death), the hero, and the hero's
// bullets, which fly in the battle's update list beside the perk twins. No physics, no
// navigation, no drawing.
#include <cstdint>

#include "engine/math/Vector.h"
#include "game/core/Stats.h"
#include "game/sim/SimPerkImpl.h"

namespace varnok {

// An enemy slot and the generation it had when the handle was taken; stale once the
// enemy in that slot died.
struct SimEnemyRef {
  int index = -1;
  uint32_t generation = 0;

  bool Empty() const { return index < 0; }
};

struct SimEnemy {
  engine::Vector3 Pos;
  float hp = 0;
  float damage = 0;
  float moveSpeed = 0;
  float attackSpeed = 1;  // seconds between hits
  float attackDist = 0.6f;
  float Exp = 0;
  float KillCoreCurrency = 0;
  float KillMetaCurrency = 0;
  float attackTimer = 0;
  bool IsBoss = false;
  int number = 0;       // "Boss#n" or "Enemy#n"
  int entry = -1;       // boss entry or regular spawn entry
  int spawner = -1;     // regular enemies only: the spawn point it holds while alive
  uint32_t generation = 0;
  bool inUse = false;
  int place = -1;       // while alive: its place in the battle's living list

  bool Alive() const { return inUse && hp > 0; }
};

// Where a living enemy stands and how much health it has, in one dense list in the order
// of the living list: the scans over the crowd (the nearest, anyone in reach, the box
// around them) read it in line instead of hopping through the slots.
struct SimEnemyPlace {
  engine::Vector3 Pos;
  float hp = 0;

  bool Alive() const { return hp > 0; }
};

struct SimHero {
  engine::Vector3 Pos;
  float hp = 0;
  Stats CurrentStats;
  float attackTimer = 0;
  SimEnemyRef target;
};

// A hero bullet: pooled by its battle and stepped from the update list in the order it
// joined it, so its hit (and the random draws and kills that follow) falls between the
// steps of the objects around it.
struct SimHeroProjectile final : ISimUpdate {
  engine::Vector3 Pos;
  SimEnemyRef Target;
  engine::Vector3 lastTargetPos;  // where the target was when last seen alive
  float speed = 5;
  float checkDist = 0.1f;

  void SimUpdate(float dt, SimBattle& battle) override;
};

}  // namespace varnok
