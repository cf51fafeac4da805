#include <algorithm>

#include "game/perks/mines/MineRules.h"
#include "game/perks/mines/Perk_Mine.h"
#include "game/sim/SimBattle.h"

namespace varnok {

std::shared_ptr<ISimPerkImpl> Perk_Mine::CreateSimImpl(std::shared_ptr<const ASimPerkExtraData>) const {
  return std::make_shared<SimMineController>(*this);
}

void Perk_Mine::SimMineController::OnApply(SimBattle& battle) {
  timer.Start(perk->VolleySettings());
  // Mines wait for their enemies: room for a few volleys; a busy field grows it once.
  mines_.Reserve(size_t(std::clamp(perk->count, 1, 16)) * 4);
  blast_.reserve(battle.EnemyCapacity());
  battle.UpdateObjects.push_back(this);
}

void Perk_Mine::SimMineController::OnRemove(SimBattle& battle) { battle.RemoveUpdate(this); }

void Perk_Mine::SimMineController::SimUpdate(float dt, SimBattle& battle) {
  if (!timer.Step(dt, perk->VolleySettings())) return;
  for (int i = 0; i < perk->count; ++i) {
    // Two draws for the direction, then one for the distance.
    const engine::Vector2 inCircle = battle.RandomGen().GetInsideCircle(1);
    const float distance = battle.RandomGen().Range(perk->expRadius, 1.0f) * battle.Hero().CurrentStats.Range();
    SimMine& mine = mines_.Acquire();
    mine.Pos = battle.Hero().Pos + MineRules::LayPoint(inCircle, distance);
    mine.perkData = perk;
    mine.prepareTime = MineRules::kSimPrepareTime;
    mine.watch.Arm(perk->lifeTime);
    mine.fuse = MineRules::kSimFuse;
    mine.layer = this;
    battle.UpdateObjects.push_back(&mine);
  }
}

bool Perk_Mine::SimMine::EnemyInReach(const SimBattle& battle) const {
  // Mines mostly lie away from the crowd: one box test spares the walk over every enemy.
  if (battle.EnemyBounds().FarFrom(Pos, perkData->expRadius)) return false;
  const std::span<const SimEnemyPlace> enemies = battle.EnemyPlaces();
  const float radius = perkData->expRadius;
  if (!MineRules::AnyNearOnEveryAxis(Pos, enemies, radius)) return false;
  return std::any_of(enemies.begin(), enemies.end(), [&](const SimEnemyPlace& enemy) {
    return enemy.Alive() && MineRules::InReach(Pos, enemy.Pos, radius);
  });
}

void Perk_Mine::SimMine::SimUpdate(float dt, SimBattle& battle) {
  if (!watch.triggered) {
    prepareTime -= dt;
    if (prepareTime > 0) return;
    if (!watch.Step(dt, EnemyInReach(battle))) return;
    // Gone off: the fuse starts counting next step from the end of the list, just as a
    // blast handed to the battle's delayed actions would.
    battle.RemoveUpdate(this);
    battle.UpdateObjects.push_back(this);
    return;
  }
  fuse -= dt;
  if (fuse > 0) return;
  battle.RemoveUpdate(this);
  // The bonus counts as it stands at the blast.
  const float damage = battle.Hero().CurrentStats.BonusDamage() * perkData->damageMod + perkData->damageConst;
  const engine::Vector3 center = Pos;
  const float radius = perkData->expRadius;
  battle.DamageWhere([center, radius](engine::Vector3 at) { return MineRules::InReach(center, at, radius); }, damage,
                     layer->blast_);
  layer->mines_.Release(*this);
}

}  // namespace varnok
