#pragma once
// Owns the live saved game. The first read loads it from the preferences store, brings it
// to the current layout and makes sure an autosave object exists; every later read returns
// the same tree, which the whole game changes in place.
//
// A stored document that cannot be parsed is never lost: its text is moved, untouched, to
// a key of its own ("game_state_save_corrupt_<local ticks>", with "_2", "_3"... when taken),
// the move is flushed to disk before anything else is written, the problem is logged and
// the game goes on with a new tree. Nothing in the game ever writes such a key again.
//
// A document that parses but had values left out (of the wrong type, null list entries) is
// copied the same way, and the game goes on with what could be read; in the same flush the
// save key takes that readable tree, so the copy is made once.
#include <memory>
#include <string_view>

#include "game/core/GameState.h"

namespace varnok {

class GameStateManager {
 public:
  static constexpr std::string_view kCorruptKeyPrefix = "game_state_save_corrupt_";

  // The live tree, loaded on first use. Its address never changes while loaded.
  static ::varnok::GameState& GameState();
  static bool IsLoaded();

  // The stored tree, or a new one when nothing is stored (a first launch) or the stored
  // document is unusable (kept aside as above); a document read in part is kept aside too.
  static std::unique_ptr<::varnok::GameState> LoadGameState();

  // Replaces the live tree's contents with `state` and saves at once.
  static void ForceGameState(::varnok::GameState state);

  // Creates "~AutoSaveController" when no scene object carries an AutoSaveController.
  static void TryCreateAutoSaveController();

  // Forgets the live tree without saving, so the next read loads again (a new boot of the
  // game in the same process, tests).
  static void Unload();
};

}  // namespace varnok
