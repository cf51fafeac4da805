#pragma once
// The super chest: a gold key or an advert opens it. Every open counts towards its
// guarantee; at `guarantedPeriod` opens without the guaranteed rarity the roll is replaced
// by that rarity. Only the exact rarity resets the count, whether rolled or guaranteed.
#include <string>
#include <vector>

#include "game/items/EnumValue.h"
#include "game/shop/chests/Shop_KeyChest.h"

namespace varnok {

class Shop_ChestSuper : public Shop_KeyChest {
 public:
  std::vector<TChestDropData> drop;
  int guarantedPeriod = 10;
  ItemRarityDataType guarantedRarity;
  engine::Ref<engine::Text> guarantedText;
  std::string guarantedStr = "{0}";  // filled with the opens left to the guarantee

  void UpdateGuarantedText();

  const KeyChestKind& Kind() const override;

 protected:
  void Start() override;
  std::optional<Plan> MakePlan(int count) override;
  void StoreCounters(const std::array<int, 2>& counters) override;
  void AfterBatch() override { UpdateGuarantedText(); }
  void SetupInfoPanel() override;
};

}  // namespace varnok
