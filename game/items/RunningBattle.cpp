/*
 * Gives upgrade and perk code one object through which to reach the running battle. Current
 * returns the battle set by Install, or else a built-in one that forwards to the game-flow
 * manager. The built-in one holds no state and looks the manager up again on each call, so it can
 * be used before a manager exists and then answers null, zero or an empty value.
 */
#include "game/items/RunningBattle.h"

#include "engine/fx/ParticleEffect.h"
#include "game/battle/BattleSession.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/flow/Level.h"
#include "game/battle/units/BattleController.h"
#include "game/battle/units/Unit.h"

namespace varnok {

namespace {

// The battle of the one live game-flow manager.
class GameManagerBattle final : public RunningBattle {
 public:
  Unit* Hero() const override {
    GameManager* gm = GameManager::Instance();
    return gm != nullptr ? gm->Hero.get() : nullptr;
  }
  BattleSession* Session() const override {
    GameManager* gm = GameManager::Instance();
    return gm != nullptr ? gm->Session.get() : nullptr;
  }
  BattleController* Controller() const override {
    GameManager* gm = GameManager::Instance();
    return gm != nullptr ? gm->bc.get() : nullptr;
  }
  int CoreCurrency() const override {
    GameManager* gm = GameManager::Instance();
    return gm != nullptr ? gm->CoreCurrency() : 0;
  }
  void SetCoreCurrency(int value) override {
    if (GameManager* gm = GameManager::Instance()) gm->SetCoreCurrency(value);
  }
  engine::Subscription SubscribeCoreCurrency(std::function<void()> onChange) override {
    GameManager* gm = GameManager::Instance();
    return gm != nullptr ? gm->OnCoreCurrencyChange.Subscribe(std::move(onChange)) : engine::Subscription();
  }
  // The level is checked apart from the manager, since either may be absent. The effect is
  // optional, and without it the level still reacts.
  void AfterSessionUpgrade() override {
    GameManager* gm = GameManager::Instance();
    Level* level = gm != nullptr ? gm->Level.get() : nullptr;
    if (level == nullptr) return;
    if (engine::ParticleEffect* fx = level->UpgradeFX()) fx->Play();
    level->OnSessionUpgrade();
  }
  ProgressReading Progress() const override {
    GameManager* gm = GameManager::Instance();
    return gm != nullptr ? gm->ReadProgress() : ProgressReading{};
  }
  float Timer() const override {
    GameManager* gm = GameManager::Instance();
    return gm != nullptr ? gm->Timer() : 0.0f;
  }
};

// A function-local static is built on first use, so the slot is ready whatever the order of static
// initialisation.
std::shared_ptr<RunningBattle>& Installed() {
  static std::shared_ptr<RunningBattle> installed;
  return installed;
}

}  // namespace

RunningBattle& RunningBattle::Current() {
  static GameManagerBattle fallback;
  // Install releases the slot's hold on the previous battle, so a reference obtained here should
  // not be kept across an Install.
  if (const std::shared_ptr<RunningBattle>& installed = Installed()) return *installed;
  return fallback;
}

void RunningBattle::Install(std::shared_ptr<RunningBattle> battle) { Installed() = std::move(battle); }

}  // namespace varnok
