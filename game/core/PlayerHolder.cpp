/*
 * Ties one holder to the live saved game and sets up a saved game that is new. Instance rebuilds
 * the holder when the live tree sits at another address, then runs the set-up, which the saved
 * WasInit flag limits to once. SetStart has to come before that set-up, or the defaults of
 * PlayerStart are what gets stored.
 */
#include "game/core/PlayerHolder.h"

#include "game/core/Facade.h"

namespace varnok {

namespace {

std::unique_ptr<PlayerHolder>& Holder() {
  static std::unique_ptr<PlayerHolder> holder;
  return holder;
}

PlayerStart& StartSettings() {
  static PlayerStart start;
  return start;
}

}  // namespace

PlayerHolder::PlayerHolder(GameState& state)
    : state_(&state), currencyHolder_(state.PlayerState.CurrenciesState) {}

PlayerHolder& PlayerHolder::Instance() {
  GameState& live = Facade::State();
  auto& holder = Holder();
  // A rebuilt holder has its own OnLevelChange, so listeners of the previous one are not carried
  // over.
  if (holder == nullptr || &holder->State() != &live) holder = std::make_unique<PlayerHolder>(live);
  holder->InitPlayerState();
  return *holder;
}

void PlayerHolder::Reset() { Holder().reset(); }

void PlayerHolder::SetStart(PlayerStart start) { StartSettings() = std::move(start); }
const PlayerStart& PlayerHolder::Start() { return StartSettings(); }

void PlayerHolder::InitPlayerState() { InitPlayerState(Start()); }

void PlayerHolder::InitPlayerState(const PlayerStart& start) {
  PlayerState& player = state_->PlayerState;
  if (player.WasInit) return;
  // Cleared first so leftover amounts cannot add to the start currency.
  currencyHolder_.Clear();
  currencyHolder_.Add(start.startCurrency);
  player.GlobalCurrencyExpMultiplier = start.DefaultGlobalCurrencyExpMultiplier;
  player.GlobalCoreCurrencyMultiplier = start.DefaultGlobalCoreCurrencyMultiplier;
  player.GlobalMetaCurrencyMultiplier = start.DefaultGlobalMetaCurrencyMultiplier;
  player.CurrentCharacter = start.defaultCharacter;
  player.WasInit = true;
}

void PlayerHolder::SetLevel(int value) {
  state_->LevelsState.Level = value;
  // Raised after the store, even for an unchanged level.
  OnLevelChange.Invoke();
}

}  // namespace varnok
