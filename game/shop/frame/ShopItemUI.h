#pragma once
// An offer tile of the shop page: an active offer's picture, title and description, with
// a button that takes it right there.
#include <optional>

#include "engine/core/Object.h"
#include "game/shop/offers/Offer.h"
#include "game/ui/shell/ActivateView.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace varnok {

class ShopItemUI : public ActivateView {
 public:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Text> description;
  engine::Ref<engine::Button> buyButton;

  void SetContent(const Offer& offer);
  void UpdateView();
  const std::optional<Offer>& CurrentOffer() const { return offer_; }

 protected:
  void OnInit() override;

 private:
  void OnBuy();

  std::optional<Offer> offer_;
};

}  // namespace varnok
