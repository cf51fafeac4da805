/*
 * Keeps its own copy of the offer whose picture it shows, so a press can still open that offer's
 * window after the caller's list has changed.
 */
#include "game/shop/offers/OfferNotification.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/shop/offers/OffersController.h"
#include "game/ui/widgets/BouncingObject.h"

namespace varnok {

void OfferNotification::OnInit() {
  if (engine::Button* b = button.get()) Track(b->onClick.AddListener([this] { OnClick(); }));
}

void OfferNotification::SetContent(const Offer* offer) {
  if (offer == nullptr) {
    // Dropping the copy makes CurrentOffer return null and leaves a press nothing to open.
    offer_.reset();
    Hide();
    return;
  }
  offer_ = *offer;
  if (engine::Image* image = icon.get()) image->sprite = offer->data ? offer->data->NotificationIconTexture : nullptr;
  Show();
}

void OfferNotification::OnClick() {
  if (offer_) OffersController::Instance()->ShowOfferWindow(*offer_);
  if (BouncingObject* bounce = bouncing.get()) bounce->Bounce(true);
}

}  // namespace varnok
