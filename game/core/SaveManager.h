#pragma once
// Writes the saved game into the preferences store and flushes it to disk: at the autosave
// moments, when the tree is replaced, and through SaveNow right after every change the
// player would hate to lose (a purchase in the lobby, equipment, the hero), so a game that
// is killed keeps them. Everything else reaches the disk at the next autosave moment.
#include <string>
#include <string_view>

#include "engine/prefs/Preferences.h"
#include "game/core/GameState.h"

namespace varnok {

class SaveManager {
 public:
  static constexpr std::string_view GameStateSaveKey = "game_state_save";

  // The store the saved game lives in: the booted game's preferences, unless a test or a
  // tool set its own (null goes back to the booted game's). Null when neither exists.
  static engine::Preferences* Store();
  static void SetStore(engine::Preferences* store);

  // Writes the live tree (loading it first if nothing has read it yet).
  static bool SaveGameState();
  // The one call to make right after a purchase or another lasting change of the player's:
  // writes the live tree at once, whatever the autosave's pacing (a save takes a few
  // milliseconds). Nothing is written while no tree is loaded. True when written.
  static bool SaveNow();
  // The same; kept as the entry points the rest of the game may call.
  static bool SaveAll();
  static bool ForceSaveAll();

  // Serialises `state`, stores the text under `key` and flushes the store. False (logged)
  // when there is no store or the flush failed; the previous file then stays as it was.
  static bool Save(const GameState& state, std::string_view key);
};

}  // namespace varnok
