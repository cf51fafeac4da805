/*
 * Turns a press into crystals: the amount is looked up in the shop configuration for the current
 * stage, added to the wallet, saved and then shown in the reward popup. The label and the press
 * both read the amount through MetaValue.
 */
#include "game/shop/packs/Shop_BuyMeta.h"

#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/text/NumberFormat.h"
#include "engine/ui/text/Text.h"
#include "game/core/CurrencyConfig.h"
#include "game/core/CurrencyHolder.h"
#include "game/core/Facade.h"
#include "game/core/GameConstants.h"
#include "game/core/SaveManager.h"
#include "game/shop/ShopRoutines.h"
#include "game/shop/ShopServices.h"
#include "game/shop/config/ShopConfig.h"
#include "game/shop/frame/ShopUI.h"

namespace varnok {

namespace {
const std::string kMeta(GameConstants::CurrencyMeta);
}  // namespace

void Shop_BuyMeta::Start() {
  if (engine::Button* button = GetComponent<engine::Button>()) Track(button->onClick.AddListener([this] { OnClick(); }));
  // The amount follows the day's claim stage, which the crystals panel moves.
  StartRoutine(ShopRoutines::EverySecond([this] { UpdateCount(); }));
  UpdateCount();
}

// A missing configuration or table entry gives 0, which the label shows and OnClick ignores.
int Shop_BuyMeta::MetaValue() const {
  const ShopConfig* config = ShopUI::Config();
  const ButtonData* entry =
      config ? config->Button(ShopUI::ShopStage(), Facade::State().ShopState.MetaForHardStage, dataIndex) : nullptr;
  if (entry == nullptr) engine::LogError("{}: the crystal table has no button {}", DebugPath(), dataIndex);
  return entry ? entry->MetaValue : 0;
}

void Shop_BuyMeta::UpdateCount() {
  if (engine::Text* text = count.get()) {
    const CurrencyItemConfig* meta = CurrencyConfig::Find(kMeta);
    // The sprite tag puts the currency's glyph before the number; without a currency configuration
    // glyph 0 is used.
    text->SetText(engine::FormatComposite("<sprite index={0}>{1}", meta ? meta->spriteIndex : 0, MetaValue()));
  }
}

void Shop_BuyMeta::OnClick() {
  const int amount = MetaValue();
  if (amount <= 0) return;
  ShopServices::Wallet().Add(kMeta, amount);
  // Saved before the popup opens, so the grant does not depend on the popup being closed.
  SaveManager::SaveNow();
  ShopServices::ShowRewards({{RewardType::Currency, amount, kMeta, ""}});
}

}  // namespace varnok
