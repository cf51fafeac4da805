/*
 * Ties a lobby button to one offer definition: a press opens the offer's window and bounces the
 * button, and the view hides once the definition counts as ended.
 */
#include "game/shop/offers/OfferButton.h"

#include "engine/ui/Button.h"
#include "game/shop/TimeManager.h"
#include "game/shop/offers/OffersController.h"
#include "game/ui/widgets/BouncingObject.h"

namespace varnok {

void OfferButton::OnInit() {
  if (engine::Button* b = button.get()) Track(b->onClick.AddListener([this] { OnClick(); }));
}

const Offer& OfferButton::LiveOffer() {
  // Built once and kept, so the start time stays that of the first call.
  if (!offer_) offer_ = Offer{offerData, {offerData ? offerData->Id : std::string(), TimeManager::Timestamp()}};
  return *offer_;
}

void OfferButton::UpdateView() {
  if (OfferExtensions::IsEnd(offerData.get())) Hide();
  else Show();
}

void OfferButton::OnClick() {
  if (offerData) OffersController::Instance()->ShowOfferWindow(LiveOffer());
  if (BouncingObject* bounce = bouncing.get()) bounce->Bounce(true);
}

}  // namespace varnok
