/*
 * Holds a copy of one offer, draws it through ShowOfferLook and hands it to OffersController when
 * the buy button is pressed.
 */
#include "game/shop/frame/ShopItemUI.h"

#include "engine/ui/Button.h"
#include "game/shop/offers/OfferLook.h"
#include "game/shop/offers/OffersController.h"

namespace varnok {

void ShopItemUI::OnInit() {
  if (engine::Button* button = buyButton.get()) Track(button->onClick.AddListener([this] { OnBuy(); }));
}

void ShopItemUI::SetContent(const Offer& offer) {
  offer_ = offer;
  UpdateView();
}

void ShopItemUI::UpdateView() {
  const OfferData* data = offer_ ? offer_->OfferData() : nullptr;
  if (data == nullptr) return;
  ShowOfferLook(*data, icon.get(), title.get(), description.get());
}

void ShopItemUI::OnBuy() {
  if (!offer_) return;
  // The local copy outlives this tile, which a refresh of the shop page may destroy during the
  // take.
  const Offer offer = *offer_;
  Hide();
  OffersController::Instance()->TakeOffer(offer);
}

}  // namespace varnok
