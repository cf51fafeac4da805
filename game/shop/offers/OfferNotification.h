#pragma once
// The offer badge on the lobby's start-battle panel: the picture of an active offer, which
// opens that offer's window when pressed.
#include <optional>

#include "engine/core/Object.h"
#include "game/shop/offers/Offer.h"
#include "game/ui/shell/ActivateView.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace varnok {

class BouncingObject;

class OfferNotification : public ActivateView {
 public:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Button> button;
  engine::Ref<BouncingObject> bouncing;

  // Null hides the badge; an offer shows its badge picture.
  void SetContent(const Offer* offer);
  const Offer* CurrentOffer() const { return offer_ ? &*offer_ : nullptr; }

 protected:
  void OnInit() override;

 private:
  void OnClick();

  std::optional<Offer> offer_;
};

}  // namespace varnok
