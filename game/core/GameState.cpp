/*
 * Compares two progress trees by value and makes a copy that owns its own records. A shared_ptr
 * compares by address, so the two records that hold such pointers spell out their comparison here
 * and pass the pointers through SameContent; a member added to either must be added to its
 * comparison too, or a difference in it goes unnoticed.
 */
#include "game/core/GameState.h"

#include <algorithm>

namespace varnok {

namespace {

template <class T>
bool SameContent(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) {
  // Two nulls are equal and a null never equals a record; past this line both pointers can be
  // dereferenced.
  if (a == nullptr || b == nullptr) return a == b;
  return *a == *b;
}

}  // namespace

bool PlayerState::operator==(const PlayerState& other) const {
  return WasInit == other.WasInit && TimerRecord == other.TimerRecord &&
         CurrenciesState == other.CurrenciesState && CurrentCharacter == other.CurrentCharacter &&
         SessionsCount == other.SessionsCount && LoseSessionsCount == other.LoseSessionsCount &&
         LevelAttemptCount == other.LevelAttemptCount &&
         GlobalCurrencyExpMultiplier == other.GlobalCurrencyExpMultiplier &&
         GlobalCoreCurrencyMultiplier == other.GlobalCoreCurrencyMultiplier &&
         GlobalMetaCurrencyMultiplier == other.GlobalMetaCurrencyMultiplier &&
         BuyStaticUpgradeCount == other.BuyStaticUpgradeCount && OpenHeroes == other.OpenHeroes &&
         std::equal(ItemStates.begin(), ItemStates.end(), other.ItemStates.begin(), other.ItemStates.end(),
                    SameContent<ItemState>);
}

bool GameState::operator==(const GameState& other) const {
  return GeneralState == other.GeneralState && TutorialState == other.TutorialState &&
         StaticUpgradesState == other.StaticUpgradesState && UITabItemsState == other.UITabItemsState &&
         SameContent(BattleSessionState, other.BattleSessionState) && PlayerState == other.PlayerState &&
         PurchasesState == other.PurchasesState && AdsState == other.AdsState &&
         OffersState == other.OffersState && ShopState == other.ShopState && LevelsState == other.LevelsState;
}

GameState GameState::Clone() const {
  GameState copy = *this;
  // The plain copy above still points at this tree's battle record, so a change through one tree
  // would show in the other until this replaces it.
  if (BattleSessionState) copy.BattleSessionState = std::make_shared<::varnok::BattleSessionState>(*BattleSessionState);
  for (auto& item : copy.PlayerState.ItemStates)
    if (item) item = std::make_shared<ItemState>(*item);
  return copy;
}

}  // namespace varnok
