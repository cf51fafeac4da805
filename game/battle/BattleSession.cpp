/*
 * Turns a saved battle record into live perk objects and a wallet. Both constructors make sure
 * there is a record, lay the wallet over its currencies and then match the saved names to perks in
 * ResolvePerks. AddPerk appends to the record and the live list together, while RemovePerks
 * empties only the live one.
 */
#include "game/battle/BattleSession.h"

#include <algorithm>

#include "engine/assets/AssetDatabase.h"
#include "engine/log/Log.h"
#include "game/GameApp.h"
#include "game/core/Facade.h"
#include "game/core/GameSettings.h"
#include "game/core/Saturate.h"

namespace varnok {

namespace {

const engine::AssetDatabase* BootedAssets() {
  GameApp* app = GameApp::Current();
  return app ? &app->assets() : nullptr;
}

std::shared_ptr<BattleSessionState> OrNew(std::shared_ptr<BattleSessionState> state) {
  if (state) return state;
  engine::LogError("BattleSession: made without a battle record; using a new one");
  return std::make_shared<BattleSessionState>();
}

// The wallet shares ownership of the whole record, so its amounts live as long as either.
std::shared_ptr<CurrenciesState> CurrenciesOf(const std::shared_ptr<BattleSessionState>& state) {
  return std::shared_ptr<CurrenciesState>(state, &state->CurrenciesState);
}

}  // namespace

// The wallet is built from _state, so _state has to stay declared before it in the class.
BattleSession::BattleSession(std::shared_ptr<BattleSessionState> state, const engine::AssetDatabase& assets,
                             const std::vector<std::shared_ptr<APerk>>& perks)
    : _state(OrNew(std::move(state))), _currencyHolder(CurrenciesOf(_state)), assets_(&assets) {
  ResolvePerks(perks);
}

// Without a booted game assets_ is null, no perk gets a name and every saved perk is dropped.
BattleSession::BattleSession(std::shared_ptr<BattleSessionState> state)
    : _state(OrNew(std::move(state))), _currencyHolder(CurrenciesOf(_state)), assets_(BootedAssets()) {
  const std::shared_ptr<const GameSettings> settings = Facade::Settings();
  ResolvePerks(settings ? settings->Perks : std::vector<std::shared_ptr<APerk>>{});
}

void BattleSession::ResolvePerks(const std::vector<std::shared_ptr<APerk>>& perks) {
  if (_state->Perks.empty()) return;
  // Each listed perk's name, looked up once rather than once per saved name.
  std::vector<std::string> names;
  names.reserve(perks.size());
  // A null perk gets an empty name rather than being skipped, so that an index means the same perk
  // in both vectors.
  for (const std::shared_ptr<APerk>& perk : perks) names.push_back(perk && assets_ ? perk->AssetName(*assets_) : "");

  std::vector<std::string> kept;
  kept.reserve(_state->Perks.size());
  for (const std::string& name : _state->Perks) {
    // An empty saved name would match those blanks, so it counts as not found.
    const auto found = name.empty() ? names.end() : std::find(names.begin(), names.end(), name);
    if (found == names.end()) {
      engine::LogWarning("BattleSession: saved perk \"{}\" matches no perk of the settings; dropped from the battle",
                         name);
      continue;
    }
    kept.push_back(name);
    // With names {"a", "", "b"}, a saved "b" is found at offset 2 and takes perks[2]; a name saved
    // twice adds the same object twice.
    _perks.push_back(perks[static_cast<size_t>(found - names.begin())]);
  }
  _state->Perks = std::move(kept);
}

void BattleSession::AddPerk(std::shared_ptr<APerk> perk) {
  if (!perk) {
    engine::LogError("BattleSession::AddPerk: no perk");
    return;
  }
  std::string name = assets_ ? perk->AssetName(*assets_) : std::string();
  // Kept in both lists all the same, so they stay aligned; a resumed battle drops the name.
  if (name.empty()) engine::LogError("BattleSession::AddPerk: the perk is not a loaded asset; it cannot be saved");
  _state->Perks.push_back(std::move(name));
  _perks.push_back(std::move(perk));
}

void BattleSession::RemovePerks() {
  while (!_perks.empty()) {
    // This copy keeps the perk alive if its Remove changes the list.
    const std::shared_ptr<APerk> first = _perks.front();
    first->Remove();
    // Remove may already have taken the perk out, and a blind erase would then drop the next one
    // without its Remove.
    if (!_perks.empty() && _perks.front() == first) _perks.erase(_perks.begin());
  }
}

int BattleSession::Collected(const std::string& currency) {
  return SaturateToInt(_currencyHolder.GetValue(currency));
}

int BattleSession::MetaCurrencyCollected() { return Collected("Meta"); }

int BattleSession::CoreCurrencyCollected() { return Collected("Core"); }

}  // namespace varnok
