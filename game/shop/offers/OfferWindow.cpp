/*
 * Shows the offer last given to SetOffer, held as a copy so it does not depend on the caller's
 * entry. The buy button passes it to the controller, the close button only hides the window.
 */
#include "game/shop/offers/OfferWindow.h"

#include "engine/ui/Button.h"
#include "game/shop/offers/OfferLook.h"
#include "game/shop/offers/OffersController.h"

namespace varnok {

void OfferWindow::Prepare() {
  if (engine::Button* button = buyButton.get()) Track(button->onClick.AddListener([this] { OnBuyPress(); }));
  if (engine::Button* button = closeButton.get()) Track(button->onClick.AddListener([this] { Hide(); }));
}

void OfferWindow::SetOffer(const Offer& offer) {
  offer_ = offer;
  Refresh();
}

void OfferWindow::Refresh() {
  const OfferData* data = offer_ ? offer_->OfferData() : nullptr;
  // Without an offer or its definition the widgets keep what they showed before.
  if (data == nullptr) return;
  ShowOfferLook(*data, icon.get(), title.get(), description.get());
}

void OfferWindow::OnBuyPress() {
  // The window may stay open past the offer's end; the controller refuses it then.
  if (offer_ && offer_->data) OffersController::Instance()->TakeOffer(*offer_);
  Hide();
}

}  // namespace varnok
