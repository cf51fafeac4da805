#pragma once
// The player's whole lasting progress as one tree of plain records, kept in memory for the
// life of the game and stored as one JSON document (GameStateJson.h writes and reads it).
// Every record starts with the defaults below; member order is the order of the document.
//
// Records are values, except two kinds that other objects share while the game runs: the
// running battle's record (the battle session works on it after the tree lets go of it) and
// the item records (an item view writes through to its record, and items are told apart by
// record, not by content). Those are held by shared_ptr, so copying a tree shares them;
// Clone() gives an independent copy.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/GameStateMap.h"

namespace varnok {

struct GeneralState {
  // The layout version of the document; a new tree carries the current one (SaveUpdater).
  int CurrentSaveVersion = 2;

  bool operator==(const GeneralState&) const = default;
};

struct TutorialState {
  bool IsDone = false;
  std::vector<std::string> CompletedSteps;  // in completion order

  bool operator==(const TutorialState&) const = default;
};

// Records of one kind by string id, created with their defaults on first lookup.
template <class T>
struct SaveStates {
  SaveMap<T> States;

  // Written after States for readers of the document; never read back.
  bool IsEmpty() const { return States.Empty(); }
  T& GetOrCreateState(const std::string& id) { return States[id]; }
  void ClearById(std::string_view id) { States.Remove(id); }
  void Clear() { States.Clear(); }

  bool operator==(const SaveStates&) const = default;
};

struct UpgradeState {
  int Level = 0;
  bool IsUnlocked = false;

  bool operator==(const UpgradeState&) const = default;
};

struct UITabItemState {
  bool IsOpenUIShowed = false;

  bool operator==(const UITabItemState&) const = default;
};

struct CurrenciesState {
  SaveMap<double> CurrencyDictionary;  // currency id → amount, in the order first added

  bool operator==(const CurrenciesState&) const = default;
};

struct BattleSessionState {
  SaveStates<UpgradeState> UpgradesState;
  std::vector<std::string> Perks;  // perk asset names, in taken order
  ::varnok::CurrenciesState CurrenciesState;
  float Timer = 0;
  float BattleWaveTimer = 0;
  int CurrentLevel = 1;
  int TotalExp = 0;
  int CoreCurrency = 0;
  int BossSpawned = 0;
  int BossKilled = 0;
  int KilledEnemy = 0;
  int WaveKilledEnemy = 0;
  int WaveMetaCurrencyCollected = 0;
  int WinWaves = 0;
  bool IsSpeedUpAdShowed = false;
  int FreePerkRerollLeft = 1;
  int FlyButtonSpawned = 0;

  bool operator==(const BattleSessionState&) const = default;
};

struct ItemState {
  std::string Guid;  // the item's configuration id, shared by every item of that kind
  bool IsEquip = false;
  bool IsNew = false;
  int Level = 0;
  int Stage = 0;
  int UpgradeLevel = 0;  // 0 is the first level
  std::string Rarity;

  bool operator==(const ItemState&) const = default;
};

struct PlayerState {
  bool WasInit = false;
  float TimerRecord = 0;
  ::varnok::CurrenciesState CurrenciesState;
  int CurrentCharacter = 0;
  int SessionsCount = 0;
  int LoseSessionsCount = 0;
  int LevelAttemptCount = 0;
  // 0 until the one-time player set-up copies the starting values from the settings.
  float GlobalCurrencyExpMultiplier = 0;
  float GlobalCoreCurrencyMultiplier = 0;
  float GlobalMetaCurrencyMultiplier = 0;
  int BuyStaticUpgradeCount = 0;
  std::vector<std::string> OpenHeroes;
  std::vector<std::shared_ptr<ItemState>> ItemStates;  // in the order gained

  // Items compare by content.
  bool operator==(const PlayerState& other) const;
};

struct PurchasesState {
  std::vector<std::string> GeneralCompletePurchases;
  std::vector<int64_t> Subscribe_rewardDate;  // ticks of local midnights, ascending

  bool operator==(const PurchasesState&) const = default;
};

struct AdsState {
  bool IsAdsDisabled = false;
  int64_t LastRewardedShowTime = 0;  // Unix seconds, not ticks

  bool operator==(const AdsState&) const = default;
};

struct OfferState {
  std::string Id;
  int64_t StartTime = 0;  // UTC seconds since 1970, not ticks

  bool operator==(const OfferState&) const = default;
};

struct OffersState {
  std::vector<OfferState> ActiveOffers;
  std::vector<std::string> EndOffers;

  bool operator==(const OffersState&) const = default;
};

// Dates are ticks (100 ns since 0001-01-01, local), 0 when never set.
struct ShopState {
  int64_t LastHardForAD = 0;
  int64_t LastMetaForAD = 0;
  int MetaForHardStage = 0;
  std::vector<int64_t> MetaForHardResetDays;
  int ChestSimpleOpenLeft = 0;
  int ChestSuperOpenLeft = 0;
  int ChestPartOpenLeft = 0;
  int64_t LastChestSimpleAD = 0;
  int64_t LastChestSuperAD = 0;
  int64_t LastChestPartAD = 0;
  int GuaranteedPeriodCounter = 0;
  int GuaranteedSuperPeriodCounter1 = 0;
  int GuaranteedSuperPeriodCounter2 = 0;
  bool AnyKeyGained = false;
  std::vector<int> ChapterPacksSold;

  bool operator==(const ShopState&) const = default;
};

struct LevelsState {
  int Level = 0;  // the level to play next, also the number of levels won
  std::vector<std::string> LevelReward_Open;
  std::vector<std::string> LevelReward_Taken;

  bool operator==(const LevelsState&) const = default;
};

struct GameState {
  ::varnok::GeneralState GeneralState;
  ::varnok::TutorialState TutorialState;
  SaveStates<UpgradeState> StaticUpgradesState;
  SaveStates<UITabItemState> UITabItemsState;
  // The running normal battle; null between battles.
  std::shared_ptr<::varnok::BattleSessionState> BattleSessionState;
  ::varnok::PlayerState PlayerState;
  ::varnok::PurchasesState PurchasesState;
  ::varnok::AdsState AdsState;
  ::varnok::OffersState OffersState;
  ::varnok::ShopState ShopState;
  ::varnok::LevelsState LevelsState;

  // A copy that shares nothing with this tree.
  GameState Clone() const;
  // The battle record and the items compare by content.
  bool operator==(const GameState& other) const;
};

}  // namespace varnok
