#pragma once
// The player's lasting wallet over the saved player record, the one-time set-up of a new
// saved game, and the level-change event that screens follow.
#include <memory>

#include "engine/core/Event.h"
#include "game/core/CurrencyHolder.h"
#include "game/core/CurrencyItemsData.h"
#include "game/core/GameState.h"

namespace varnok {

// What a new saved game starts with, copied from the settings at start-up (SetStart).
struct PlayerStart {
  CurrencyItemsData startCurrency;
  float DefaultGlobalCurrencyExpMultiplier = 1;
  float DefaultGlobalCoreCurrencyMultiplier = 1;
  float DefaultGlobalMetaCurrencyMultiplier = 1;
  int defaultCharacter = 0;
};

class PlayerHolder {
 public:
  // Over `state`, which must outlive the holder.
  explicit PlayerHolder(GameState& state);
  PlayerHolder(const PlayerHolder&) = delete;
  PlayerHolder& operator=(const PlayerHolder&) = delete;

  // The holder over the live saved game, made on first use. Every call also runs
  // InitPlayerState, which does nothing once the saved game was set up, so a saved game
  // replaced by a new one is set up at its next use. Made again when the live tree itself
  // was replaced (a reload).
  static PlayerHolder& Instance();
  // Forgets the instance; the next Instance makes a new one.
  static void Reset();

  static void SetStart(PlayerStart start);
  static const PlayerStart& Start();

  ::varnok::CurrencyHolder& CurrencyHolder() { return currencyHolder_; }
  GameState& State() { return *state_; }

  // Once per saved game: the start currency, the default global multipliers and the
  // default hero, then the record is marked as set up.
  void InitPlayerState();
  void InitPlayerState(const PlayerStart& start);

  // Stores the level to play next and raises OnLevelChange.
  void SetLevel(int value);
  engine::Event<> OnLevelChange;

 private:
  GameState* state_;
  ::varnok::CurrencyHolder currencyHolder_;
};

}  // namespace varnok
