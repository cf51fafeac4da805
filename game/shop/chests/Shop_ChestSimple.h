#pragma once
// The simple chest: a silver key or an advert opens it for one item of the rarity its
// drop table rolls. While a key is held only the key button shows; without one the
// advert button does, with the opens left in the window on its badge.
#include <vector>

#include "game/shop/chests/Shop_KeyChest.h"

namespace varnok {

class Shop_ChestSimple : public Shop_KeyChest {
 public:
  std::vector<TChestDropData> drop;

  // One chest for nothing: the premium-currency button of the design, not on the page.
  void OnButton_Hard() { OpenChest(1); }

  const KeyChestKind& Kind() const override;

 protected:
  std::optional<Plan> MakePlan(int count) override;
  void UpdateButtons(int keys) override;
  void SetupInfoPanel() override;
};

}  // namespace varnok
