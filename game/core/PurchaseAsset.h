#pragma once
// A product of the shop: the id a taken product is recorded under and the reward actions
// it grants. Offers, the starter pack and heroes carry one; the pack grant gives it and
// records it (game/shop/offers/PurchaseReward.h), and conditions and hero unlocks ask
// whether it was taken.
#include <memory>
#include <string>
#include <vector>

namespace varnok {

class RewardData;
struct GameState;

class PurchaseAsset {
 public:
  std::string InGameId;
  std::vector<std::shared_ptr<RewardData>> RewardDatas;  // granted in list order

  // Its id is among the products already taken.
  bool IsPurchased(const GameState& state) const;
};

}  // namespace varnok
