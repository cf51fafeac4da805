#pragma once
// The epic chest: opened in batches of `button1opens` or `button2opens` for a currency
// price. Two guarantees raise the roll: once counter 1 reaches `guarantedPeriod1` a rarity
// below `guarantedRarity1` becomes it, and the same for the second pair; each counter
// resets on its rarity or better. Its buttons are usable while the wallet holds their
// whole price and refresh on every change of a currency of either price.
#include <string>
#include <vector>

#include "game/core/CurrencyItemsData.h"
#include "game/items/EnumValue.h"
#include "game/shop/chests/Shop_Chest.h"

namespace engine {
class Text;
}  // namespace engine

namespace varnok {

class Shop_ChestSuperEpic : public Shop_Chest {
 public:
  std::vector<TChestDropData> drop;
  int button1opens = 1;
  CurrencyItemsData button1openCost;
  int button2opens = 10;
  CurrencyItemsData button2openCost;
  int guarantedPeriod1 = 5;
  ItemRarityDataType guarantedRarity1;
  int guarantedPeriod2 = 10;
  ItemRarityDataType guarantedRarity2;
  engine::Ref<engine::Button> button1;
  engine::Ref<engine::Text> button1Text;
  engine::Ref<engine::Button> button2;
  engine::Ref<engine::Text> button2Text;
  engine::Ref<engine::Text> guarantedText1;
  engine::Ref<engine::Text> guarantedText2;
  std::string guaranted1Str = "{0}";
  std::string guaranted2Str = "{0}";

  void OnButton1() { OpenChest(button1opens, button1openCost); }
  void OnButton2() { OpenChest(button2opens, button2openCost); }
  void UpdateContent();
  void UpdateGuarantedText();

  int ExtraButtons_Count() override;
  void ExtraButton_Setup(int id, engine::Button& button, engine::Text* text, RewardUI& ui) override;

 protected:
  void Start() override;
  std::optional<Plan> MakePlan(int count) override;
  void StoreCounters(const std::array<int, 2>& counters) override;
  void AfterBatch() override { UpdateGuarantedText(); }

 private:
  // "Open x{0}\n{1}" with the opens and the price.
  static std::string ButtonText(int opens, const CurrencyItemsData& price);
};

}  // namespace varnok
