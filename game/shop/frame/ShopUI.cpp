#include "game/shop/frame/ShopUI.h"

#include "game/core/CurrencyHolder.h"
#include "game/core/Facade.h"
#include "game/core/GameConstants.h"
#include "game/core/GameSettings.h"
#include "game/shop/ShopServices.h"
#include "game/shop/config/ShopConfig.h"

namespace varnok {

void ShopUI::Start() {
  for (std::string_view key : {GameConstants::CurrencyKey1, GameConstants::CurrencyKey2})
    Track(ShopServices::Wallet().AddListener(std::string(key), [this] { OnKeyGain(); }));
  UpdateContent();
}

void ShopUI::OnKeyGain() {
  Facade::State().ShopState.AnyKeyGained = true;
  UpdateContent();
}

void ShopUI::UpdateContent() {
  for (const ConditionVisibleCheck& check : conditionVisibility) check.Check();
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
