/*
 * Copies an offer definition's picture and its two texts into whichever of the three widgets the
 * caller passes, skipping the null ones.
 */
#include "game/shop/offers/OfferLook.h"

#include "engine/ui/Image.h"
#include "engine/ui/text/Text.h"
#include "game/shop/config/PurchaseSettings.h"

namespace varnok {

void ShowOfferLook(const OfferData& data, engine::Image* icon, engine::Text* title, engine::Text* description) {
  if (icon != nullptr) icon->sprite = data.IconTexture;
  if (title != nullptr) title->SetText(data.Title);
  if (description != nullptr) description->SetText(data.Description);
}

}  // namespace varnok
