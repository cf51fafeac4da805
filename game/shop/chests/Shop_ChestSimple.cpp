/*
 * Supplies an item chest with no pity rule, so the rolled rarity passes through unchanged and the
 * plan's counters stay zero. It also replaces the base's button layout, which UpdateContent calls
 * on each refresh.
 */
#include "game/shop/chests/Shop_ChestSimple.h"

#include "engine/ui/Button.h"
#include "engine/ui/text/Text.h"
#include "game/core/Facade.h"
#include "game/shop/chests/Shop_Chest_InfoPanel.h"

namespace varnok {

const KeyChestKind& Shop_ChestSimple::Kind() const {
  static const KeyChestKind kind{"KeySilver", "Shop_ChestSimple", &ShopState::ChestSimpleOpenLeft,
                                 &ShopState::LastChestSimpleAD, 12};
  return kind;
}

std::optional<Shop_Chest::Plan> Shop_ChestSimple::MakePlan(int count) {
  auto items = ChestDrop::Roll(drop, count, [](const ItemRarityData& rolled) { return &rolled; });
  if (!items) return std::nullopt;
  return Plan{std::move(*items), {}, {}};
}

void Shop_ChestSimple::UpdateButtons(int keys) {
  const bool hasKey = keys >= 1;
  if (engine::Button* key = buttonKey.get()) key->gameObject()->SetActive(hasKey);
  if (engine::Text* text = buttonKeyText.get(); text && hasKey) text->SetText(KeyText(keys));
  if (engine::Button* ad = buttonAD.get()) {
    ad->gameObject()->SetActive(!hasKey);
    // UpdateContent refills a ready, used-up window before it calls this, so a ready advert has a
    // count above 0 here and the button and the notification agree.
    ad->interactable = OpenLeft() > 0;
  }
  ShowBadge(!hasKey && OpenLeft() > 0);
  SetRemainText(!hasKey);
  SetNotificationVisible(hasKey || IsADReady());
}

void Shop_ChestSimple::SetupInfoPanel() {
  if (Shop_Chest_InfoPanel* panel = infoPanel.get()) panel->Setup(drop);
}

}  // namespace varnok
