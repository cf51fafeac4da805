#include "game/perks/stats/Perk_Stats.h"

#include <algorithm>
#include <iterator>

#include "engine/log/Log.h"
#include "game/battle/BattleSession.h"
#include "game/battle/flow/GameManager.h"

namespace varnok {

namespace {

std::vector<StatData>* SessionBonuses() {
  GameManager* gm = GameManager::Instance();
  return gm && gm->Session ? &gm->Session->PerkStats : nullptr;
}

}  // namespace

void Perk_Stats::AddTo(std::vector<StatData>& bonuses, std::span<const StatData> entries) {
  bonuses.insert(bonuses.end(), entries.begin(), entries.end());
}

void Perk_Stats::RemoveFrom(std::vector<StatData>& bonuses, std::span<const StatData> entries) {
  // Entries are values, so an equal entry of another perk reads the same; the latest equal
  // one is taken, which is this perk's own unless an equal bonus came after it.
  for (const StatData& entry : entries) {
    const auto found = std::find(bonuses.rbegin(), bonuses.rend(), entry);
    if (found != bonuses.rend()) bonuses.erase(std::next(found).base());
  }
}

void Perk_Stats::OnApply() {
  std::vector<StatData>* bonuses = SessionBonuses();
  if (bonuses == nullptr) {
    engine::LogWarning("Perk_Stats \"{}\": no battle to add its bonuses to", title);
    return;
  }
  AddTo(*bonuses, StatDatas);
}

void Perk_Stats::OnRemove() {
  if (std::vector<StatData>* bonuses = SessionBonuses()) RemoveFrom(*bonuses, StatDatas);
}

}  // namespace varnok
