#pragma once
// The starter pack: its button opens the reward popup with the crystals it promises, and
// the claim grants its product through the pack grant, after which the shop hides it and
// the offers that wait for it may start. It is taken once.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
}  // namespace engine

namespace varnok {

class PurchaseAsset;

class Shop_StarterPack : public engine::Component {
 public:
  std::shared_ptr<PurchaseAsset> product;
  int metaValue = 0;  // the crystals the popup shows; what is granted is the product's
  engine::Ref<engine::Button> buyButton;

  void OnBuy();

 protected:
  void Start() override;

 private:
  void Claim();
};

}  // namespace varnok
