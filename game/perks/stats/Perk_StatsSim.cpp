/*
 * Applies the stat boost to a simulated battle, using the live perk's list rules.
 */
#include "game/perks/stats/Perk_Stats.h"

#include "game/sim/SimBattle.h"

namespace varnok {

std::shared_ptr<ISimPerkImpl> Perk_Stats::CreateSimImpl(std::shared_ptr<const ASimPerkExtraData>) const {
  // The twin keeps a plain pointer, so this perk must outlive it.
  return std::make_shared<SimTurretContoller>(*this);
}

void Perk_Stats::SimTurretContoller::OnApply(SimBattle& battle) { AddTo(battle.perkStats, perk_->StatDatas); }

void Perk_Stats::SimTurretContoller::OnRemove(SimBattle& battle) { RemoveFrom(battle.perkStats, perk_->StatDatas); }

}  // namespace varnok
