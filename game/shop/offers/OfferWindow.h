#pragma once
// The popup of one limited-time offer: its picture, title and description, a button that
// takes it and one that closes. Several windows may be registered; an offer opens the one
// whose object is named by its `sUI`.
#include <optional>

#include "engine/core/Object.h"
#include "game/shop/offers/Offer.h"
#include "game/ui/shell/UIComponent.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace varnok {

class OfferWindow : public UIComponent {
 public:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> title;  // may be absent
  engine::Ref<engine::Text> description;
  engine::Ref<engine::Button> buyButton;
  engine::Ref<engine::Button> closeButton;

  void SetOffer(const Offer& offer);
  const std::optional<Offer>& CurrentOffer() const { return offer_; }
  // Takes the offer (nothing for one that has ended meanwhile) and closes.
  void OnBuyPress();

  bool IsPopup() const override { return true; }
  void Prepare() override;

 private:
  void Refresh();

  std::optional<Offer> offer_;
};

}  // namespace varnok
