#include "game/shop/packs/Shop_StarterPack.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/core/Facade.h"
#include "game/core/GameConstants.h"
#include "game/core/PurchaseAsset.h"
#include "game/shop/ShopServices.h"
#include "game/shop/offers/OffersController.h"
#include "game/shop/offers/PurchaseReward.h"
#include "game/shop/frame/ShopUI.h"

namespace varnok {

void Shop_StarterPack::Start() {
  if (engine::Button* button = buyButton.get()) Track(button->onClick.AddListener([this] { OnBuy(); }));
}

void Shop_StarterPack::OnBuy() {
  if (!product || product->IsPurchased(Facade::State())) return;
  const engine::Ref<Shop_StarterPack> self(this);
  ShopServices::ShowRewards({{RewardType::Currency, metaValue, std::string(GameConstants::CurrencyMeta), ""}}, [self] {
    if (Shop_StarterPack* pack = self.get()) pack->Claim();
  });
}

void Shop_StarterPack::Claim() {
  // Taken once: a second popup opened before the first was claimed grants nothing more.
  if (!product || product->IsPurchased(Facade::State())) return;
  ApplyPurchaseReward(*product, "");
  for (ShopUI* shop : gameObject()->scene().FindObjectsOfType<ShopUI>()) shop->UpdateContent();
  // Offers that wait for the starter pack may start now.
  OffersController::Instance()->TryActivateOffers();
}

}  // namespace varnok
