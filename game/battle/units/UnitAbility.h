#pragma once
// The contract of everything a unit does on its own: shooting, walking, striking, healing,
// waiting. A unit template lists ability objects of mixed kinds in priority order; its AI
// plays the first available one. Abilities are plain objects owned by their unit (inline
// in its template, a fresh copy per instance).
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/ObjectArena.h"
#include "game/battle/units/BattleController.h"

namespace varnok {

class Enemy;
class Unit;

// Told when a projectile it fired arrives. Held weakly by the projectile, so a listener
// that is gone (its unit destroyed) is simply not told.
class IProjectileHitListener {
 public:
  virtual ~IProjectileHitListener() = default;
  virtual void OnProjectileHit(Unit* t) = 0;
  // Multiplies the projectile's speed.
  virtual float GetSpeedMod() { return 1; }
};

// In the object arena with the units that hold them: a crowd ticks its abilities every frame.
class UnitAbility : public engine::ArenaAllocated {
 public:
  virtual ~UnitAbility() = default;

  // --- Template ---------------------------------------------------------------------------
  float _minRange = 0;
  float _maxRange = 1;
  float _cooldown = 1;  // seconds at AttackSpeed 1
  float _manaCost = 0;

  // --- Runtime ------------------------------------------------------------------------------
  float cooldownLeft = 0;
  Unit* Actor = nullptr;  // the owning unit (which outlives its abilities)

  virtual float MinRange() const { return _minRange; }
  virtual float MaxRange() const { return _maxRange; }
  // _cooldown / the actor's SpeedMod (never below its floor).
  virtual float cooldown() const;
  // The cooldown step.
  virtual void Tick(float dt);
  virtual bool IsAvail() = 0;
  virtual bool IsPlay() = 0;
  virtual void Prepare(Unit* unit);
  virtual void Play();
  virtual void Stop() {}

  // --- Helpers ------------------------------------------------------------------------------
  // MinRange ≤ distance(actor, p) ≤ MaxRange.
  bool IsTargetInRange(const Unit& p) const;
  // On-screen enemies of the actor within range, in set-up order.
  UnitList AllEnemyInRange() const;
  bool IsEnemyInRange() const;
  // Living allies within the template range band; the actor only with includeSelf.
  UnitList GetAllAllyInRange(bool includeSelf) const;
  bool HaveAllyInRange(bool includeSelf) const;
  // Mana ≥ cost and the cooldown has run out.
  bool IsReadyToUse() const;

 protected:
  // The actor seen as an Enemy (null when it is not one); set by Prepare.
  Enemy* actorEnemy = nullptr;
};

}  // namespace varnok
