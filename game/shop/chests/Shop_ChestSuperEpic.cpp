/*
 * Sells item chests in two batch sizes for currency and keeps two pity counters that run side by
 * side. Start wires the buttons, prints their prices and follows the wallet, whose changes bring
 * UpdateContent to set which buttons are usable. The panel's own buttons and the extra ones in the
 * reward popup end in the same Open, which has MakePlan work on copies of the counters and calls
 * StoreCounters after payment.
 */
#include "game/shop/chests/Shop_ChestSuperEpic.h"

#include <set>

#include "engine/ui/Button.h"
#include "engine/ui/text/NumberFormat.h"
#include "engine/ui/text/Text.h"
#include "game/core/CurrencyHolder.h"
#include "game/core/Facade.h"
#include "game/items/ItemRarityConfig.h"
#include "game/shop/ShopServices.h"
#include "game/shop/chests/Shop_Chest_InfoPanel.h"

namespace varnok {

void Shop_ChestSuperEpic::Start() {
  Shop_Chest::Start();
  if (engine::Button* button = button1.get()) Track(button->onClick.AddListener([this] { OnButton1(); }));
  if (engine::Button* button = button2.get()) Track(button->onClick.AddListener([this] { OnButton2(); }));
  // Keeps a currency that both prices name from getting two listeners, which would run
  // UpdateContent twice per change.
  std::set<std::string> followed;
  for (const CurrencyItemsData* price : {&button1openCost, &button2openCost})
    for (const std::string& id : price->Currencies())
      if (followed.insert(id).second) Track(ShopServices::Wallet().AddListener(id, [this] { UpdateContent(); }));
  UpdateContent();
  UpdateGuarantedText();
  if (Shop_Chest_InfoPanel* panel = infoPanel.get()) panel->Setup(drop);
  if (engine::Text* text = button1Text.get()) text->SetText(ButtonText(button1opens, button1openCost));
  if (engine::Text* text = button2Text.get()) text->SetText(ButtonText(button2opens, button2openCost));
}

std::string Shop_ChestSuperEpic::ButtonText(int opens, const CurrencyItemsData& price) {
  return engine::FormatComposite("Open x{0}\n{1}", opens, price.ToString());
}

void Shop_ChestSuperEpic::UpdateContent() {
  CurrencyHolder& wallet = ShopServices::Wallet();
  if (engine::Button* button = button1.get()) button->interactable = wallet.HasEnough(button1openCost);
  if (engine::Button* button = button2.get()) button->interactable = wallet.HasEnough(button2openCost);
}

// A count of 4 against a period of 5 shows 1: the next chest is raised if its roll falls short.
void Shop_ChestSuperEpic::UpdateGuarantedText() {
  const ShopState& shop = Facade::State().ShopState;
  if (engine::Text* text = guarantedText1.get())
    text->SetText(engine::FormatComposite(guaranted1Str, guarantedPeriod1 - shop.GuaranteedSuperPeriodCounter1));
  if (engine::Text* text = guarantedText2.get())
    text->SetText(engine::FormatComposite(guaranted2Str, guarantedPeriod2 - shop.GuaranteedSuperPeriodCounter2));
}

std::optional<Shop_Chest::Plan> Shop_ChestSuperEpic::MakePlan(int count) {
  const ShopState& shop = Facade::State().ShopState;
  int counter1 = shop.GuaranteedSuperPeriodCounter1;
  int counter2 = shop.GuaranteedSuperPeriodCounter2;
  const ItemRarityData* floor1 = ChestDrop::Rarity(guarantedRarity1.value);
  const ItemRarityData* floor2 = ChestDrop::Rarity(guarantedRarity2.value);
  if (floor1 == nullptr || floor2 == nullptr) return std::nullopt;
  const int rank1 = ChestDrop::Rank(*floor1), rank2 = ChestDrop::Rank(*floor2);
  auto items = ChestDrop::Roll(drop, count, [&](const ItemRarityData& rolled) {
    ++counter1;
    ++counter2;
    const ItemRarityData* rarity = &rolled;
    if (counter1 >= guarantedPeriod1 && ChestDrop::Rank(*rarity) < rank1) rarity = floor1;
    // Tests the result of the line above, not the roll, so when both guarantees are due the higher
    // rank wins whichever of the two it belongs to.
    if (counter2 >= guarantedPeriod2 && ChestDrop::Rank(*rarity) < rank2) rarity = floor2;
    const int rank = ChestDrop::Rank(*rarity);
    // Say the ranks are 1 and 3, the periods 5 and 10, and the counters arrive at 5 and 7 on a
    // roll of rank 0. The rarity is raised to rank 1, counter 1 returns to 0 and counter 2 stays
    // at 7.
    if (rank >= rank1) counter1 = 0;
    if (rank >= rank2) counter2 = 0;
    return rarity;
  });
  if (!items) return std::nullopt;
  return Plan{std::move(*items), {}, {counter1, counter2}};
}

void Shop_ChestSuperEpic::StoreCounters(const std::array<int, 2>& counters) {
  ShopState& shop = Facade::State().ShopState;
  shop.GuaranteedSuperPeriodCounter1 = counters[0];
  shop.GuaranteedSuperPeriodCounter2 = counters[1];
}

// The first price alone decides: a wallet that cannot meet the second still gets both buttons, the
// second one unusable.
int Shop_ChestSuperEpic::ExtraButtons_Count() { return ShopServices::Wallet().HasEnough(button1openCost) ? 2 : 0; }

void Shop_ChestSuperEpic::ExtraButton_Setup(int id, engine::Button& button, engine::Text* text, RewardUI& ui) {
  const int opens = id == 0 ? button1opens : button2opens;
  const CurrencyItemsData& price = id == 0 ? button1openCost : button2openCost;
  if (text != nullptr) text->SetText(ButtonText(opens, price));
  if (id != 0) button.interactable = ShopServices::Wallet().HasEnough(price);
  BindExtraButton(button, ui, opens, price);
}

}  // namespace varnok
