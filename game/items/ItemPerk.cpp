/*
 * Builds live perks from their configuration and applies their effects to the running battle.
 * Create dispatches to the data's own MakePerk, and the ItemPerk constructor hooks the perk to its
 * trigger, whose events arrive through OnTrigger at UpdateIsPlaying. Stat perks edit the session's
 * PerkStats, chance perks the controller's ChanceStats, and regen perks count events and heal.
 * Clear ends a perk and must run while the battle still exists if a chance entry is to be taken
 * out.
 */
#include "game/items/ItemPerk.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "game/battle/BattleSession.h"
#include "game/battle/units/BattleController.h"
#include "game/battle/units/Unit.h"
#include "game/items/Item.h"
#include "game/items/RunningBattle.h"
#include "game/items/UpgradeManager.h"

namespace varnok {

// --- ItemPerkData ----------------------------------------------------------------------

std::unique_ptr<ItemPerk> ItemPerkData::Create(const std::shared_ptr<const ItemPerkData>& data) {
  return data != nullptr ? data->MakePerk(data) : nullptr;
}

// With perks starting at rank 1, an item of rank 3 has a difference of 2, so perks 0, 1 and 2 are
// available and perk 3 is not.
bool ItemPerkData::IsAvailable(const Item& item, int perkIndex) const {
  const ItemRarityConfig& ladder = *item.Content().ItemRarityConfig;
  const int current = item.Rank();
  const int start = ladder.Rank(item.Info().PerkRarityTypeStart.value);
  // An unresolved start of -1 would otherwise raise the difference by one and unlock perks.
  if (current < 0 || start < 0) return false;
  return current - start >= perkIndex;
}

// The downcast holds because Create calls MakePerk on the very object it passes as self. The live
// perk shares ownership, so its configuration outlives it.
std::unique_ptr<ItemPerk> StatsPerkData::MakePerk(std::shared_ptr<const ItemPerkData> self) const {
  return std::make_unique<StatsPerk>(std::static_pointer_cast<const StatsPerkData>(std::move(self)));
}

std::unique_ptr<ItemPerk> ChanceStatPerkData::MakePerk(std::shared_ptr<const ItemPerkData> self) const {
  return std::make_unique<ChanceStatPerk>(std::static_pointer_cast<const ChanceStatPerkData>(std::move(self)));
}

std::unique_ptr<ItemPerk> RegenHpPerkData::MakePerk(std::shared_ptr<const ItemPerkData> self) const {
  return std::make_unique<RegenHpPerk>(std::static_pointer_cast<const RegenHpPerkData>(std::move(self)));
}

// --- ItemPerk --------------------------------------------------------------------------

ItemPerk::ItemPerk(std::shared_ptr<const ItemPerkData> data) : _data(std::move(data)) {
  if (Trigger* trigger = _data->PlayTrigger.get()) {
    trigger->Subscribe();
    // The handler captures this, so it has to be detached before the perk is destroyed.
    triggerHandler_ = trigger->OnTrigger.Subscribe([this](const TriggerInfo& info) { OnTrigger(info); });
  }
}

ItemPerk::~ItemPerk() {
  // Only the trigger is detached here. The derived part is already gone, so a virtual OnClear
  // would reach just the empty base version.
  if (!cleared_) DetachTrigger();
}

void ItemPerk::OnTrigger(const TriggerInfo&) { UpdateIsPlaying(); }

void ItemPerk::Clear() {
  if (cleared_) return;
  // Set first so that a nested Clear, or the destructor later, does not lower the trigger's count
  // a second time.
  cleared_ = true;
  DetachTrigger();
  OnClear();
}

void ItemPerk::DetachTrigger() {
  if (Trigger* trigger = _data->PlayTrigger.get()) {
    trigger->Unsubscribe();
    triggerHandler_.Unsubscribe();
  }
}

// --- StatsPerk -------------------------------------------------------------------------

StatsPerk::StatsPerk(std::shared_ptr<const StatsPerkData> data) : ItemPerk(std::move(data)) { UpdateIsPlaying(); }

void StatsPerk::UpdateIsPlaying() {
  const bool playing = _data->PlayCondition == nullptr || _data->PlayCondition->IsDone();
  // Acting only on a change keeps the entries from being added twice when the trigger fires while
  // the condition still holds.
  if (playing == _isPlaying) return;
  BattleSession* session = RunningBattle::Current().Session();
  if (session == nullptr) {
    engine::LogError("StatsPerk: no battle is running");
    return;
  }
  // Recorded only once a session is known, so a call without a battle leaves the state unchanged
  // and a later event tries again.
  _isPlaying = playing;
  std::vector<StatData>& perkStats = session->PerkStats;
  if (playing) {
    perkStats.insert(perkStats.end(), data().StatDatas.begin(), data().StatDatas.end());
  } else {
    // Removes one equal entry for each of its own. If two perks added the same entry and one
    // stops, the other's copy stays.
    for (const StatData& entry : data().StatDatas)
      if (auto found = std::find(perkStats.begin(), perkStats.end(), entry); found != perkStats.end())
        perkStats.erase(found);
  }
  // The list has to be changed first, as the rebuild should see the new entries.
  UpgradeManager::Instance().CalculateHeroStats();
}

// --- ChanceStatPerk --------------------------------------------------------------------

namespace {

bool SameEntry(const ChanceStatEntry& entry, const ChanceStatPerkData& data) {
  return entry.chance == data.chance && entry.StatDatas == data.StatDatas;
}

}  // namespace

ChanceStatPerk::ChanceStatPerk(std::shared_ptr<const ChanceStatPerkData> data) : ItemPerk(std::move(data)) {
  // Registration happens at construction and needs no trigger, so the controller must already
  // exist when the perk is made.
  if (BattleController* bc = RunningBattle::Current().Controller())
    bc->ChanceStats.push_back({this->data().chance, this->data().StatDatas});
  else
    engine::LogError("ChanceStatPerk: no battle is running");
  _isPlaying = true;
}

void ChanceStatPerk::OnClear() {
  BattleController* bc = RunningBattle::Current().Controller();
  if (bc == nullptr) return;
  // Equal entries act alike, so the first equal one is as good as this perk's own.
  auto& entries = bc->ChanceStats;
  const auto found = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return SameEntry(e, data()); });
  if (found != entries.end()) entries.erase(found);
}

// --- RegenHpPerk -----------------------------------------------------------------------

RegenHpPerk::RegenHpPerk(std::shared_ptr<const RegenHpPerkData> data) : ItemPerk(std::move(data)) {}

// Runs once per trigger event; the constructor does not call it, so creating the perk counts as no
// event. With TriggerCountPerRegen 3, the first two events only count, and the third resets the
// count to 0 and heals.
void RegenHpPerk::UpdateIsPlaying() {
  // A configured 0 or negative count is treated as 1, a heal at every event.
  const int every = std::max(1, data().TriggerCountPerRegen);
  if (++_currentTriggerCount < every) return;
  _currentTriggerCount -= every;
  RunningBattle& battle = RunningBattle::Current();
  Unit* hero = battle.Hero();
  BattleController* bc = battle.Controller();
  // The count is already spent here, so an event without a hero or controller loses its heal
  // instead of saving it up.
  if (hero == nullptr || bc == nullptr) return;
  bc->ProcessHeal(nullptr, data().RegenPercent * hero->MaxHp(), hero);
}

}  // namespace varnok
