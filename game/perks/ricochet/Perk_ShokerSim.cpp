#include "game/perks/ricochet/Perk_Shoker.h"

#include "game/sim/SimBattle.h"

namespace varnok {

std::shared_ptr<ISimPerkImpl> Perk_Shoker::CreateSimImpl(std::shared_ptr<const ASimPerkExtraData>) const {
  return std::make_shared<SimShokerController>(*this);
}

using ShokerTwin = Perk_Shoker::SimShokerController;

void ShokerTwin::OnApply(SimBattle& battle) {
  // A chain holds each living enemy at most once, plus the struck one when it just died.
  const size_t most = battle.EnemyCapacity() + 1;
  chain_.reserve(most);
  candidates_.reserve(most);
  struck_.reserve(most);
  if (battle_ != nullptr) OnRemove(*battle_);
  battle_ = &battle;
  token_ = battle.OnBulletHit.Subscribe([this](SimEnemyRef enemy, SimBattle& hit) { OnBulletHit(enemy, hit); });
}

void ShokerTwin::OnRemove(SimBattle& battle) {
  if (battle_ != &battle) return;
  battle.OnBulletHit.Unsubscribe(token_);
  battle_ = nullptr;
}

void ShokerTwin::OnBulletHit(SimEnemyRef enemy, SimBattle& battle) {
  const Perk_Shoker& perk = *perk_;
  if (!(battle.RandomGen().Range(0.0f, 1.0f) < perk.activateChance)) return;
  if (enemy.index < 0 || static_cast<size_t>(enemy.index) >= battle.EnemyCapacity()) return;
  // The struck enemy's slot holds it, or its body when this very hit killed it (the
  // slot's generation moved on by one and nobody took it yet). A slot already reused
  // has lost where the enemy fell: no chain can start from there.
  const SimEnemy& slot = battle.EnemyAt(enemy.index);
  const bool here = slot.inUse && slot.generation == enemy.generation;
  const bool fellHere = !slot.inUse && slot.generation == enemy.generation + 1;
  if (!here && !fellHere) return;

  chain_.clear();
  chain_.push_back(enemy.index);
  // Slots as chain members: a fallen enemy's slot is in no living list, so it is never
  // picked again, and the chain grows from where the enemy lies.
  perk.GrowChain(chain_, battle.Enemy(), [&battle](int index) { return battle.EnemyAt(index).Pos; },
                 battle.RandomGen(), candidates_);
  if (chain_.size() < 2) return;

  // Handles taken before any damage: a kill along the chain frees its slot.
  struck_.clear();
  struck_.push_back(enemy);
  for (size_t k = 1; k < chain_.size(); ++k) struck_.push_back(battle.RefOf(chain_[k]));
  float damage = battle.Hero().CurrentStats.BonusDamage() * perk.damageMod + perk.damageConst;
  for (const SimEnemyRef ref : struck_) {
    battle.ProcessDamageEnemy(ref, damage);
    damage *= perk.damageStepFade;
  }
}

}  // namespace varnok
