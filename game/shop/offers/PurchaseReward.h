#pragma once
// The pack grant: a product's reward actions granted in order, its id recorded once among
// the products taken, the "Offer Buy" event sent with `name` (the offer's id, or "" for the
// starter pack), and the saved game written at once. Offers, the shop's offer tiles and
// the starter pack all grant through it.
#include <string>

namespace varnok {

class PurchaseAsset;

void ApplyPurchaseReward(const PurchaseAsset& product, const std::string& name);

}  // namespace varnok
