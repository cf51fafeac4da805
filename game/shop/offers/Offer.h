#pragma once
// A limited-time offer as the game runs it: its definition with its activation record, and
// the rules of its life. An offer goes inactive → active (a saved state with its start
// second) → ended (its id among the ended offers, its state gone); ended is final.
#include <memory>

#include "game/core/GameState.h"
#include "game/shop/config/PurchaseSettings.h"

namespace varnok {

struct Offer {
  std::shared_ptr<const ::varnok::OfferData> data;
  OfferState state;

  const ::varnok::OfferData* OfferData() const { return data.get(); }
  // Ends the offer for good when it counts as ended: its id joins the ended offers (once)
  // and every saved state of that id leaves the active list, so an ended offer never keeps
  // a slot. Whether it is ended.
  bool TryEnd() const;
};

namespace OfferExtensions {

// The first of these holds: no definition; ended before; its end condition holds; its
// product was taken and it does not repeat; its start condition does not hold; its active
// state has lived `Duration` hours.
bool IsEnd(const OfferData* data);
// Appends an active state started now, unless the cap of active offers is reached, the
// offer counts as ended or it is active already.
bool TryActivate(const OfferData& data);
// The saved active state of that id; null when none.
const OfferState* ActiveState(const std::string& id);
int MaxActiveOffers();

}  // namespace OfferExtensions

}  // namespace varnok
