/*
 * Answers whether a product was taken by scanning the saved purchase list for its exact id.
 */
#include "game/core/PurchaseAsset.h"

#include <algorithm>

#include "game/core/GameState.h"

namespace varnok {

bool PurchaseAsset::IsPurchased(const GameState& state) const {
  const auto& taken = state.PurchasesState.GeneralCompletePurchases;
  return std::find(taken.begin(), taken.end(), InGameId) != taken.end();
}

}  // namespace varnok
