/*
 * Decides when an offer starts and ends, working directly on the lists in the saved state.
 * TryActivate and TryEnd both ask IsEnd, so an offer that would be ended at once is never
 * activated. IsEnd itself changes nothing; the move from the active records to the ended ids
 * happens in TryEnd.
 */
#include "game/shop/offers/Offer.h"

#include <algorithm>

#include "game/core/Condition.h"
#include "game/core/Facade.h"
#include "game/core/PurchaseAsset.h"
#include "game/shop/TimeManager.h"

namespace varnok {

namespace {

OffersState& Saved() { return Facade::State().OffersState; }

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

bool Offer::TryEnd() const {
  if (!OfferExtensions::IsEnd(data.get())) return false;
  OffersState& saved = Saved();
  // Without a definition the id comes from the saved record: the slot is freed, but the id is not
  // added to the ended offers.
  const std::string& id = data ? data->Id : state.Id;
  if (data && !Contains(saved.EndOffers, id)) saved.EndOffers.push_back(id);
  std::erase_if(saved.ActiveOffers, [&](const OfferState& active) { return active.Id == id; });
  return true;
}

namespace OfferExtensions {

const OfferState* ActiveState(const std::string& id) {
  for (const OfferState& active : Saved().ActiveOffers)
    if (active.Id == id) return &active;
  return nullptr;
}

int MaxActiveOffers() {
  const std::shared_ptr<const PurchaseSettings> settings = Facade::SettingsPurchase();
  return settings ? settings->MaxActiveOffers : 0;
}

bool IsEnd(const OfferData* data) {
  if (data == nullptr) return true;
  const GameState& state = Facade::State();
  if (Contains(state.OffersState.EndOffers, data->Id)) return true;
  if (data->EndCondition && data->EndCondition->IsDone()) return true;
  if (data->Asset && data->Asset->IsPurchased(state) && !data->IsRepeat) return true;
  if (data->StartCondition && !data->StartCondition->IsDone()) return true;
  // A start at second 1000 with 1.5 hours ends at 6400: still active at 6399, ended at 6400. An
  // offer with no active record has no running time and is not ended by this rule.
  if (data->Duration > 0)
    if (const OfferState* active = ActiveState(data->Id))
      return TimeManager::Timestamp() >= active->StartTime + data->DurationSeconds();
  return false;
}

bool TryActivate(const OfferData& data) {
  // Without purchase settings the cap is 0, so nothing is activated.
  if (static_cast<int>(Saved().ActiveOffers.size()) >= MaxActiveOffers()) return false;
  if (IsEnd(&data) || ActiveState(data.Id) != nullptr) return false;
  Saved().ActiveOffers.push_back({data.Id, TimeManager::Timestamp()});
  return true;
}

}  // namespace OfferExtensions

}  // namespace varnok
