/*
 * Plays the lightning perk in a simulated battle. Once applied, the twin sits in the battle's
 * update list, and its burst clock decides in which steps a shot falls. A shot ranks the living
 * enemies in reach from nearest to farthest, lets the perk choose an index, and damages that one
 * enemy.
 */
#include "game/perks/lightning/Perk_LightningShot.h"

#include <algorithm>

#include "game/sim/SimBattle.h"

namespace varnok {

std::shared_ptr<ISimPerkImpl> Perk_LightningShot::CreateSimImpl(std::shared_ptr<const ASimPerkExtraData>) const {
  return std::make_shared<SimLightningShotController>(*this);
}

using LightningTwin = Perk_LightningShot::SimLightningShotController;

void LightningTwin::OnApply(SimBattle& battle) {
  candidates_.reserve(battle.EnemyCapacity());
  burst_.Start(perk_->BurstSettings());
  battle.UpdateObjects.push_back(this);
}

void LightningTwin::OnRemove(SimBattle& battle) { battle.RemoveUpdate(this); }

void LightningTwin::SimUpdate(float dt, SimBattle& battle) {
  // Starting comes before updating, so a burst begun in this step is already visible to the shot
  // check.
  SimTryStartShots(dt);
  SimTryUpdateShots(dt, battle);
}

void LightningTwin::SimTryStartShots(float dt) { burst_.TryStartShots(dt, perk_->BurstSettings()); }

void LightningTwin::SimTryUpdateShots(float dt, SimBattle& battle) {
  if (burst_.TryUpdateShots(dt, perk_->BurstSettings(), battle.RandomGen())) SimShoot(battle);
}

void LightningTwin::SimShoot(SimBattle& battle) {
  SimEnemyRef target;
  // With no target the shot is spent without damage; the burst clock has already advanced.
  if (!SimTryGetTarget(battle, target)) return;
  const Stats& stats = battle.Hero().CurrentStats;
  // A bonus of 20 with damageMod 1.5 and damageConst 10 gives 40.
  battle.ProcessDamageEnemy(target, stats.BonusDamage() * perk_->damageMod + perk_->damageConst);
}

bool LightningTwin::SimTryGetTarget(SimBattle& battle, SimEnemyRef& target) {
  const SimHero& hero = battle.Hero();
  const float reach = perk_->StrikeRange(hero.CurrentStats.Range());
  candidates_.clear();
  int order = 0;
  const std::span<const int> living = battle.Enemy();
  const std::span<const SimEnemyPlace> places = battle.EnemyPlaces();
  for (size_t i = 0; i < places.size(); ++i) {
    const SimEnemyPlace& enemy = places[i];
    if (!enemy.Alive() || engine::Vector3::Distance(enemy.Pos, hero.Pos) > reach) continue;
    // Places and living share one index, so entry i of both must describe the same enemy.
    candidates_.push_back({(enemy.Pos - hero.Pos).sqrMagnitude(), order++, battle.RefOf(living[i])});
  }
  // std::sort with the spawn order as tie-break: the live perk's stable order, without the
  // buffer a stable sort would allocate.
  std::sort(candidates_.begin(), candidates_.end(), [](const Candidate& a, const Candidate& b) {
    return a.sqrDistance != b.sqrDistance ? a.sqrDistance < b.sqrDistance : a.order < b.order;
  });
  // The pick indexes the sorted list, so 0 is the nearest enemy; a negative pick means no target.
  const int pick = perk_->PickTarget(static_cast<int>(candidates_.size()), battle.RandomGen());
  if (pick < 0) return false;
  target = candidates_[static_cast<size_t>(pick)].ref;
  return true;
}

}  // namespace varnok
