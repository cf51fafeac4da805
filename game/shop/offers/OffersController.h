#pragma once
// Runs the limited-time offers: the live list of active offers (built from the saved
// states on first use), their activation in list order up to the cap, their end, the
// offer window that pops up for a new offer (not while a tutorial step runs) and the badge
// on the lobby's start-battle panel. Taking an offer, from its window, its shop tile or a
// lobby button, goes through TakeOffer, which refuses an offer that has ended.
#include <vector>

#include "game/core/Singleton.h"
#include "game/shop/offers/Offer.h"

namespace varnok {

class OffersController : public Singleton<OffersController> {
 public:
  const std::vector<Offer>& ActiveOffers();
  // Ends the expired, then activates what may start; called when the lobby shows and
  // after the starter pack.
  void TryActivateOffers();
  // Ends `offer` if its rules say so, then TryActivateOffers.
  void TryEndOffer(const Offer& offer);
  // The window and the badge for the last live offer, unless a tutorial step runs.
  void TryShowActiveOffer();
  // The registered OfferWindow whose object is named by the offer's sUI; none: nothing.
  void ShowOfferWindow(const Offer& offer);
  bool IsMaxActiveOffers() const;
  // Hides the start-battle badge when no offer is active.
  void TryHideOfferNotification();
  // Grants the offer's product and ends it (unless it repeats); false, granting nothing,
  // for an offer that has ended.
  bool TakeOffer(const Offer& offer);
  // Whether the offer of that id is live now.
  bool IsLive(const std::string& id);

 private:
  // After an end: a badge showing an offer that is no longer live moves to the last live
  // one, or hides.
  void FollowBadge();

  std::vector<Offer> activeOffers_;
  bool built_ = false;
};

}  // namespace varnok
