#include "game/battle/flow/CheatsManager.h"

#include <array>
#include <limits>
#include <string>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "game/battle/BattleSession.h"
#include "game/battle/flow/BattleScreens.h"
#include "game/battle/flow/BattleServices.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/flow/Level.h"
#include "game/battle/units/Unit.h"
#include "game/core/CurrencyHolder.h"
#include "game/core/GameConstants.h"
#include "game/core/PlayerHolder.h"

namespace varnok {

namespace {

using engine::KeyCode;

bool Pressed(KeyCode key) { return engine::Input::GetKeyDown(key); }

constexpr std::array kTokens = {"TokenAccesory", "TokenArmor", "TokenBackpack", "TokenBoots",
                                "TokenHelmet",   "TokenWeapon", "char_part_1",  "char_part_2"};
constexpr std::array kKeys = {"KeySilver", "KeyGold", "KeyPart"};

}  // namespace

void CheatsManager::DoUpdate(float /*delta*/, bool isBattle) {
  ::varnok::CurrencyHolder& wallet = PlayerHolder::Instance().CurrencyHolder();
  if (Pressed(KeyCode::E)) wallet.Add(std::string(GameConstants::CurrencyMeta), 100);
  if (Pressed(KeyCode::Z)) {
    for (const char* token : kTokens) wallet.Add(token, 10);
    for (const char* key : kKeys) wallet.Add(key, 2);
  }
  if (Pressed(KeyCode::I)) {
    if (const auto& give = BattleServices::Current().GiveEveryItem) give();
  }
  // The battle keys wait while a popup holds the battle (a perk choice, a wave's end).
  if (isBattle && !BattleScreens::Current().IsAnyPopupVisible()) UpdateBattle();
}

void CheatsManager::UpdateBattle() {
  GameManager* gm = GameManager::Instance();
  if (gm == nullptr || !gm->bc || !gm->Session) return;
  if (Pressed(KeyCode::Q)) gm->SetTotalExp(gm->TotalExp() + gm->ExpToNextLevel / 2);
  if (Pressed(KeyCode::W)) gm->SetCoreCurrency(gm->CoreCurrency() + 100);
  // A hero trial is neither won nor lost: it touches no progress and only its exit ends it.
  // Winning one would move the campaign on a level and pay the level's rewards; a death
  // ends nothing there and would leave the trial running with no hero to give perks to.
  const varnok::Level* level = gm->Level.get();
  const bool trial = level != nullptr && level->isTrial;
  if (!trial && Pressed(KeyCode::T)) {
    gm->StopAllRoutines();
    engine::Time::SetTimeScale(1);
    gm->SessionWallet().Add(std::string(GameConstants::CurrencyMeta), 10);
    gm->Session->State().Timer = std::numeric_limits<float>::max();
    gm->StartRoutine(gm->OnRoundWinCrt());
    return;  // the battle is over: no other key of this frame belongs to it
  }
  if (!trial && Pressed(KeyCode::P)) {
    if (Unit* hero = gm->Hero.get()) hero->Death();
    return;
  }
  if (Pressed(KeyCode::KeypadPlus)) engine::Time::SetTimeScale(engine::Time::timeScale() * 2);
  if (Pressed(KeyCode::KeypadMinus)) engine::Time::SetTimeScale(engine::Time::timeScale() / 2);
  if (Pressed(KeyCode::Y)) GiveSessionUpgrades(10);
  if (Pressed(KeyCode::L)) AutoLevelUp(10);
  if (Pressed(KeyCode::H)) BecomeSuperHero();
}

void CheatsManager::GiveSessionUpgrades(int count) {
  const BattleServices& services = BattleServices::Current();
  if (!services.UnlockedBattleUpgradeCount || !services.BuyFreeBattleUpgrade) return;
  for (int round = 0; round < count; ++round)
    for (UpgradeGroup group : {UpgradeGroup::Attack, UpgradeGroup::Defense, UpgradeGroup::Economy}) {
      const int unlocked = services.UnlockedBattleUpgradeCount(group);
      for (int i = 0; i < unlocked; ++i) services.BuyFreeBattleUpgrade(group, i);
    }
}

void CheatsManager::AutoLevelUp(int count) {
  GameManager* gm = GameManager::Instance();
  if (gm == nullptr) return;
  for (int i = 0; i < count; ++i) {
    const std::vector<std::shared_ptr<APerk>> offer = gm->GetPerksForLevelUp();
    if (offer.empty()) continue;
    gm->AddPerk(offer[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(offer.size())))]);
  }
}

void CheatsManager::BecomeSuperHero() {
  AutoLevelUp(50);
  GiveSessionUpgrades(50);
}

}  // namespace varnok
