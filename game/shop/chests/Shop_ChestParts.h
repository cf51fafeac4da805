#pragma once
// The parts chest: a key part or an advert opens it for currencies drawn from the random
// currency its drop record names, `drop.count` draws per chest, each under the currencies'
// caps (counting what the batch drew before it). "Open all" in the reward popup takes
// every key part held.
#include "game/shop/chests/Shop_KeyChest.h"

namespace varnok {

class Shop_ChestParts : public Shop_KeyChest {
 public:
  TRewardData drop;

  const KeyChestKind& Kind() const override;

 protected:
  std::optional<Plan> MakePlan(int count) override;
  void SetupInfoPanel() override;
};

}  // namespace varnok
