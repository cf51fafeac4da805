/*
 * Adds one pity counter to the key chest. MakePlan copies the saved count into a local, the roll
 * rule advances it chest by chest, and Open writes it back through StoreCounters once payment is
 * through. AfterBatch then redraws the countdown from the saved value.
 */
#include "game/shop/chests/Shop_ChestSuper.h"

#include "engine/ui/text/NumberFormat.h"
#include "engine/ui/text/Text.h"
#include "game/core/Facade.h"
#include "game/items/ItemRarityConfig.h"
#include "game/shop/chests/Shop_Chest_InfoPanel.h"

namespace varnok {

const KeyChestKind& Shop_ChestSuper::Kind() const {
  static const KeyChestKind kind{"KeyGold", "Shop_ChestSuper", &ShopState::ChestSuperOpenLeft,
                                 &ShopState::LastChestSuperAD, 12};
  return kind;
}

void Shop_ChestSuper::Start() {
  Shop_KeyChest::Start();
  UpdateGuarantedText();
}

std::optional<Shop_Chest::Plan> Shop_ChestSuper::MakePlan(int count) {
  int counter = Facade::State().ShopState.GuaranteedPeriodCounter;
  const ItemRarityData* guaranteed = ChestDrop::Rarity(guarantedRarity.value);
  if (guaranteed == nullptr) return std::nullopt;
  auto items = ChestDrop::Roll(drop, count, [&](const ItemRarityData& rolled) {
    // With a period of 10 and a saved 8, three chests that miss count 9, then 10 (replaced, back
    // to 0), then 1, so the guarantee can fall in the middle of a batch.
    ++counter;
    const ItemRarityData* rarity = counter >= guarantedPeriod ? guaranteed : &rolled;
    if (rarity->Id == guaranteed->Id) counter = 0;
    return rarity;
  });
  if (!items) return std::nullopt;
  return Plan{std::move(*items), {}, {counter, 0}};
}

void Shop_ChestSuper::StoreCounters(const std::array<int, 2>& counters) {
  Facade::State().ShopState.GuaranteedPeriodCounter = counters[0];
}

void Shop_ChestSuper::UpdateGuarantedText() {
  if (engine::Text* text = guarantedText.get())
    text->SetText(engine::FormatComposite(guarantedStr, guarantedPeriod - Facade::State().ShopState.GuaranteedPeriodCounter));
}

void Shop_ChestSuper::SetupInfoPanel() {
  if (Shop_Chest_InfoPanel* panel = infoPanel.get()) panel->Setup(drop);
}

}  // namespace varnok
