/*
 * Keeps the offer tiles in step with OffersController and reruns the visibility checks, at the
 * start and whenever one of the two key currencies reports a change. Tiles are matched to offers
 * by saved id, so a refresh reuses those still live and touches only the difference. The static
 * lookups turn levels won into a row of the crystal table, from which Shop_MetaForAD takes its
 * amounts.
 */
#include "game/shop/frame/ShopUI.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/core/CurrencyHolder.h"
#include "game/core/Facade.h"
#include "game/core/GameConstants.h"
#include "game/core/GameSettings.h"
#include "game/shop/ShopServices.h"
#include "game/shop/config/ShopConfig.h"
#include "game/shop/frame/ShopItemUI.h"
#include "game/shop/offers/OffersController.h"

namespace varnok {

void ShopUI::Start() {
  for (std::string_view key : {GameConstants::CurrencyKey1, GameConstants::CurrencyKey2})
    Track(ShopServices::Wallet().AddListener(std::string(key), [this] { OnKeyGain(); }));
  UpdateContent();
}

void ShopUI::OnKeyGain() {
  // The flag is set before the refresh, so a visibility condition that reads it sees the new value
  // in the same pass.
  Facade::State().ShopState.AnyKeyGained = true;
  UpdateContent();
}

void ShopUI::UpdateContent() {
  UpdateOfferTiles();
  for (const ConditionVisibleCheck& check : conditionVisibility) check.Check();
}

void ShopUI::CreateItem(const Offer& offer) {
  engine::Transform* holder = parent.get();
  auto* tile = holder && itemTemplate ? engine::Instantiate<ShopItemUI>(*itemTemplate, holder) : nullptr;
  if (tile == nullptr) {
    engine::LogError("{}: no offer tile could be made", DebugPath());
    return;
  }
  tile->SetContent(offer);
  items.emplace_back(tile);
  tile->Show();
}

// With tiles for A and B and live offers B and C, A's tile is destroyed, B's is shown again and C
// gets a new one.
void ShopUI::UpdateOfferTiles() {
  engine::Transform* holder = parent.get();
  if (holder == nullptr) return;
  OffersController* offers = OffersController::Instance();
  const std::vector<Offer>& live = offers->ActiveOffers();
  // Tiles of offers that ended go; a repeating offer's tile comes back after each take.
  std::erase_if(items, [&](const engine::Ref<ShopItemUI>& tile) {
    // A reference whose tile is already gone fails the first test, so it leaves the list without a
    // Destroy call.
    const bool keep = tile && tile->CurrentOffer() && offers->IsLive(tile->CurrentOffer()->state.Id);
    if (!keep && tile) engine::Destroy(tile->gameObject());
    return !keep;
  });
  // The erase above must come first: it leaves only tiles that exist and hold an offer, which is
  // why the search dereferences them unchecked.
  for (const Offer& offer : live) {
    const auto found = std::find_if(items.begin(), items.end(), [&](const engine::Ref<ShopItemUI>& tile) {
      return tile->CurrentOffer()->state.Id == offer.state.Id;
    });
    if (found == items.end()) CreateItem(offer);
    else (*found)->Show();
  }
  holder->gameObject()->SetActive(!items.empty());
}

const ShopConfig* ShopUI::Config() {
  const std::shared_ptr<const GameSettings> settings = Facade::Settings();
  return settings ? settings->ShopConfig.get() : nullptr;
}

int ShopUI::ShopStage() {
  const ShopConfig* config = Config();
  return config ? config->ShopStage(Facade::State().LevelsState.Level) : 0;
}

}  // namespace varnok
