#include "game/perks/meteor/Perk_MeteorRain.h"

#include <algorithm>

#include "game/sim/SimBattle.h"

namespace varnok {

std::shared_ptr<ISimPerkImpl> Perk_MeteorRain::CreateSimImpl(std::shared_ptr<const ASimPerkExtraData>) const {
  return std::make_shared<SimMeteorRainController>(*this);
}

using MeteorTwin = Perk_MeteorRain::SimMeteorRainController;

void MeteorTwin::OnApply(SimBattle& battle) {
  scratch_.reserve(battle.EnemyCapacity());
  // Room for one burst's meteors; the pool grows past it only when bursts overlap landings.
  meteors_.Reserve(static_cast<size_t>(std::max(perk_->shotsCount, 0)));
  burst_.Start(perk_->BurstSettings());
  battle.UpdateObjects.push_back(this);
}

void MeteorTwin::OnRemove(SimBattle& battle) { battle.RemoveUpdate(this); }

void MeteorTwin::SimUpdate(float dt, SimBattle& battle) {
  if (burst_.Step(dt, perk_->BurstSettings(), battle.RandomGen())) Shoot(battle);
}

void MeteorTwin::Shoot(SimBattle& battle) {
  const SimHero& hero = battle.Hero();
  RandomFast& random = battle.RandomGen();
  // The direction first, then the distance: the live draw order.
  const engine::Vector2 direction = random.GetInsideCircle(1);
  const float rangeDraw = random.Range(perk_->minSpawnRange, perk_->maxSpawnRange);

  SimMeteor& meteor = meteors_.Acquire();
  meteor.owner = this;
  meteor.impact = SpawnPoint(hero.Pos, direction, rangeDraw, hero.CurrentStats.Range());
  meteor.delay = perk_->damageDelay;
  battle.UpdateObjects.push_back(&meteor);
}

void MeteorTwin::SimMeteor::SimUpdate(float dt, SimBattle& battle) {
  delay -= dt;
  if (delay > 0) return;
  battle.RemoveUpdate(this);
  owner->Land(*this, battle);
}

void MeteorTwin::Land(SimMeteor& meteor, SimBattle& battle) {
  const Perk_MeteorRain& perk = *perk_;
  const engine::Vector3 impact = meteor.impact;
  // Back in the pool before the damage: nothing below touches the meteor again.
  meteors_.Release(meteor);
  const float damage = battle.Hero().CurrentStats.BonusDamage() * perk.damageMod + perk.damageConst;
  battle.DamageWhere([&](engine::Vector3 position) { return perk.InImpact(impact, position); }, damage, scratch_);
}

}  // namespace varnok
