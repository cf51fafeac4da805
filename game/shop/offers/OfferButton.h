#pragma once
// A lobby button bound to one offer definition: shown while that offer has not ended, and
// opening its window when pressed. Its offer is its own, not saved: it can be taken from
// here even while it is not among the active offers, as long as it has not ended.
#include <memory>
#include <optional>

#include "engine/core/Object.h"
#include "game/shop/offers/Offer.h"
#include "game/ui/shell/ActivateView.h"

namespace engine {
class Button;
}  // namespace engine

namespace varnok {

class BouncingObject;

class OfferButton : public ActivateView {
 public:
  std::shared_ptr<::varnok::OfferData> offerData;
  engine::Ref<engine::Button> button;
  engine::Ref<BouncingObject> bouncing;

  // Hidden while its definition counts as ended, else shown.
  void UpdateView();
  const Offer& LiveOffer();

 protected:
  void OnInit() override;

 private:
  void OnClick();

  std::optional<Offer> offer_;
};

}  // namespace varnok
