/*
 * Holds the shared base of the abilities: a cooldown that Play starts and Tick runs down, and
 * range queries that go through the actor's battle controller. Prepare has to set the actor first;
 * until then the queries find nothing and IsReadyToUse is false.
 */
#include "game/battle/units/UnitAbility.h"

#include <algorithm>

#include "game/battle/units/Enemy.h"
#include "game/battle/units/Unit.h"

namespace varnok {

// A _cooldown of 2 at SpeedMod 2 gives 1 second. Play reads it once, so a later speed change
// doesn't alter a cooldown already running.
float UnitAbility::cooldown() const { return Actor != nullptr ? _cooldown / Actor->SpeedMod() : _cooldown; }

void UnitAbility::Tick(float dt) { cooldownLeft = std::max(0.0f, cooldownLeft - dt); }

void UnitAbility::Prepare(Unit* unit) {
  Actor = unit;
  actorEnemy = dynamic_cast<Enemy*>(unit);
}

void UnitAbility::Play() { cooldownLeft = cooldown(); }

bool UnitAbility::IsTargetInRange(const Unit& p) const {
  if (Actor == nullptr) return false;
  const float d = Unit::Distance(*Actor, p);
  return MinRange() <= d && d <= MaxRange();
}

UnitList UnitAbility::AllEnemyInRange() const {
  if (Actor == nullptr || !Actor->bc) return UnitList::None();
  return Actor->bc->GetEnemyInScreenInRange(Actor->Side, Actor->position(), MinRange(), MaxRange());
}

bool UnitAbility::IsEnemyInRange() const {
  if (Actor == nullptr || !Actor->bc) return false;
  return Actor->bc->NearestEnemyInScreen(Actor->Side, Actor->position(), MinRange(), MaxRange()) != nullptr;
}

UnitList UnitAbility::GetAllAllyInRange(bool includeSelf) const {
  if (Actor == nullptr || !Actor->bc) return UnitList::None();
  UnitList allies = Actor->bc->GetAlly(Actor->Side);
  const Unit* self = Actor;
  allies.Filter([&](Unit* u) {
    if (u == self && !includeSelf) return false;
    const float d = Unit::Distance(*self, *u);
    // Compares the raw fields, not MinRange() and MaxRange(), so a subclass's range override has
    // no effect on ally searches.
    return _minRange <= d && d <= _maxRange;
  });
  return allies;
}

bool UnitAbility::HaveAllyInRange(bool includeSelf) const { return !GetAllAllyInRange(includeSelf).empty(); }

bool UnitAbility::IsReadyToUse() const {
  return Actor != nullptr && Actor->_mana >= _manaCost && cooldownLeft <= 0;
}

}  // namespace varnok
