#pragma once
// The live view of one battle over its saved record: the perk objects taken, the stat
// bonuses perks add while they act, what the perks keep between frames (so nothing of it
// outlives the battle), and a wallet over the battle's collected currencies. The record keeps
// perks by asset name; the session resolves the names once, when it is made, to the first
// perk of the settings' perk list with that name, and keeps both lists in the same order
// from then on.
//
// A saved name that resolves to no listed perk (a perk removed from the game, or from the
// settings' list, since the save) is dropped from both lists and logged, so nothing that
// walks the perks meets a hole.
#include <memory>
#include <string>
#include <vector>

#include "game/core/CurrencyHolder.h"
#include "game/core/GameState.h"
#include "game/core/Stats.h"
#include "game/perks/APerk.h"

namespace engine {
class AssetDatabase;
}  // namespace engine

namespace varnok {

class BattleSession {
 public:
  // Saved names resolve among `perks` (the settings' perk list), each perk named by its
  // path in `assets`, which must outlive the session.
  BattleSession(std::shared_ptr<BattleSessionState> state, const engine::AssetDatabase& assets,
                const std::vector<std::shared_ptr<APerk>>& perks);
  // The same through the booted game's assets and settings.
  explicit BattleSession(std::shared_ptr<BattleSessionState> state);

  BattleSessionState& State() const { return *_state; }
  const std::shared_ptr<BattleSessionState>& StatePtr() const { return _state; }

  // The perks taken, in taken order.
  const std::vector<std::shared_ptr<APerk>>& GetPerks() const { return _perks; }
  // Records the perk (its asset name in the saved record, the perk here). Does not apply it.
  void AddPerk(std::shared_ptr<APerk> perk);
  // The end of a battle: removes the perks one by one from the front, each perk's Remove
  // running before it leaves the list.
  void RemovePerks();

  // The wallet of the battle's collected "Core" and "Meta": its changes are the record's.
  ::varnok::CurrencyHolder& CurrencyHolder() { return _currencyHolder; }

  // The battle's collected amounts, truncated towards zero. A currency not collected yet
  // is added with 0, as every read of a wallet does.
  int MetaCurrencyCollected();
  int CoreCurrencyCollected();

  // Stat bonuses added by perks and item perks while they act.
  std::vector<StatData> PerkStats;

  // What the taken perks keep between frames in this battle; it goes with the session.
  PerkRuntimes& Runtimes() { return _runtimes; }

 private:
  void ResolvePerks(const std::vector<std::shared_ptr<APerk>>& perks);
  int Collected(const std::string& currency);

  std::shared_ptr<BattleSessionState> _state;
  std::vector<std::shared_ptr<APerk>> _perks;
  PerkRuntimes _runtimes;
  ::varnok::CurrencyHolder _currencyHolder;
  const engine::AssetDatabase* assets_ = nullptr;
};

}  // namespace varnok
