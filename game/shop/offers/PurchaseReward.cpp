/*
 * Grants a product's rewards, records its id, sends the event and saves, in that order, so the
 * save is written with both the rewards and the record made.
 */
#include "game/shop/offers/PurchaseReward.h"

#include "game/core/Facade.h"
#include "game/core/PurchaseAsset.h"
#include "game/core/RewardData.h"
#include "game/core/SaveManager.h"
#include "game/services/ProxyAnalytics.h"
#include "game/shop/ShopServices.h"

namespace varnok {

void ApplyPurchaseReward(const PurchaseAsset& product, const std::string& name) {
  for (const auto& reward : product.RewardDatas)
    if (reward) reward->GiveReward();
  GameState& state = Facade::State();
  // A product already counted as purchased is not listed a second time.
  if (!product.IsPurchased(state)) state.PurchasesState.GeneralCompletePurchases.push_back(product.InGameId);
  ProxyAnalytics::OfferBuy(name, {state.LevelsState.Level, state.PlayerState.LevelAttemptCount},
                           state.PlayerState.TimerRecord);
  SaveManager::SaveNow();
}

}  // namespace varnok
