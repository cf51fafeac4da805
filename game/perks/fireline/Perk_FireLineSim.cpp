/*
 * Runs the simulated fire line as a periodic scan instead of a trigger. OnApply starts the clock
 * and joins the battle's update list; from then on a due check drops dead enemies from the burnt
 * list, then burns the living ones in range that are not on it.
 */
#include <algorithm>

#include "game/perks/fireline/Perk_FireLine.h"
#include "game/sim/SimBattle.h"

namespace varnok {

std::shared_ptr<ISimPerkImpl> Perk_FireLine::CreateSimImpl(std::shared_ptr<const ASimPerkExtraData>) const {
  return std::make_shared<SimFireLineContoller>(*this);
}

// Clearing the list lets a second apply start with nobody burnt.
void Perk_FireLine::SimFireLineContoller::OnApply(SimBattle& battle) {
  timer.Start(FireLineRules::CheckClock());
  damaged.clear();
  damaged.reserve(battle.EnemyCapacity());
  snapshot_.reserve(battle.EnemyCapacity());
  battle.UpdateObjects.push_back(this);
}

void Perk_FireLine::SimFireLineContoller::OnRemove(SimBattle& battle) { battle.RemoveUpdate(this); }

void Perk_FireLine::SimFireLineContoller::SimUpdate(float dt, SimBattle& battle) {
  if (!timer.Step(dt, FireLineRules::CheckClock())) return;
  std::erase_if(damaged, [&](SimEnemyRef ref) { return !battle.IsAlive(ref); });

  // A snapshot: a burn may kill, and a kill leaves the battle's own list.
  battle.SnapshotEnemies(snapshot_);
  for (const SimEnemyRef ref : snapshot_) {
    const SimEnemy* enemy = battle.Get(ref);
    if (enemy == nullptr || !enemy->Alive()) continue;
    // Both numbers must match: slot 5 of generation 2 is a new enemy, even if slot 5 of generation
    // 1 was burnt.
    if (std::find_if(damaged.begin(), damaged.end(), [ref](SimEnemyRef d) {
          return d.index == ref.index && d.generation == ref.generation;
        }) != damaged.end())
      continue;
    // Range and bonus are read at each check: an upgrade bought since counts at once.
    const SimHero& hero = battle.Hero();
    if (!FireLineRules::InRange(hero.Pos, enemy->Pos, hero.CurrentStats.Range())) continue;
    // The share is taken from the health left now: at 0.2, an enemy down to 50 of 100 loses 10
    // through it, not 20.
    const float burn = FireLineRules::Burn(perk->damageConst, enemy->hp, perk->mobHealthLoss,
                                           hero.CurrentStats.BonusDamage(), perk->damageMod);
    battle.ProcessDamageEnemy(ref, burn);
    if (battle.IsAlive(ref)) damaged.push_back(ref);
  }
}

}  // namespace varnok
