#pragma once
// The run-time view of one owned item: its saved record together with its definition, its
// current rarity and its slot. Views are cheap and rebuilt wherever needed; the record is
// shared with the saved list, so every write through a view changes the saved game, and
// the record itself is the item's identity (two items of one kind have equal contents).
#include <memory>
#include <optional>
#include <string>

#include "game/core/GameState.h"
#include "game/core/Stats.h"
#include "game/items/ItemContent.h"

namespace varnok {

class CurrencyHolder;

// What makes items merge together: the kind and the current rarity, compared as they are
// (never through a hash that two different pairs could share).
struct MergeKey {
  std::string id;
  std::string rarity;

  bool operator==(const MergeKey&) const = default;
};

class Item {
 public:
  // The view of `state` in the current item content; none (logged) when its definition,
  // its rarity or that rarity's entry for the item's stat cannot be found.
  static std::optional<Item> Create(std::shared_ptr<ItemState> state);
  static std::optional<Item> Create(std::shared_ptr<ItemState> state, std::shared_ptr<const ItemContent> content);

  ItemState& State() const { return *_state; }
  const std::shared_ptr<ItemState>& StatePtr() const { return _state; }
  const ItemInfo& Info() const { return *info; }
  const std::shared_ptr<const ItemInfo>& InfoPtr() const { return info; }
  const ItemRarityData& RarityData() const { return *currentRarityData; }
  const StageStat& CurrentStatData() const { return *currentStatData; }
  // Null only for content that lacks the slot (loading rejects it).
  const ItemSlotData* SlotData() const { return currentSlotData; }
  const ItemContent& Content() const { return *content_; }
  const std::vector<RarityCost>& Costs() const { return content_->ItemRarityConfig->Costs; }

  const std::shared_ptr<engine::Sprite>& StatIcon() const { return currentStatData->icon; }
  const std::string& StatTitle() const { return currentStatData->title; }
  int LevelMax() const { return currentRarityData->MaxLevel; }
  bool IsFirstLevel() const { return _state->UpgradeLevel == 0; }
  bool IsMaxLevel() const { return _state->UpgradeLevel + 1 >= LevelMax(); }
  int LeftUpgradeLevels() const { return LevelMax() - _state->UpgradeLevel - 1; }
  // The current rarity is the one the definition names as its highest.
  bool IsMaxRarity() const;
  bool IsAnyUpgradeAvailable() const { return !(IsMaxRarity() && IsMaxLevel()); }
  // The rank of the current rarity in the ladder.
  int Rank() const;

  // The price of leaving `upgradeLevel`; null past the end of the cost table.
  const RarityCost* CostUpgradeLevel(int upgradeLevel) const;
  bool HasCost(int upgradeLevel) const { return CostUpgradeLevel(upgradeLevel) != nullptr; }
  const RarityCost* CurrentCostUpgradeLevel() const { return CostUpgradeLevel(_state->UpgradeLevel); }
  // The wallet holds both the Meta and the slot tokens of `cost`.
  bool CanBuyUpgradeLevel(const RarityCost& cost, CurrencyHolder& wallet) const;
  bool CanBuyUpgradeLevel(const RarityCost& cost) const;
  // Below the top level, with a price the player's wallet covers.
  bool CanUpgradeLevel(CurrencyHolder& wallet) const;
  bool CanUpgradeLevel() const;
  // Buys the next upgrade level: checks the level and the whole price itself, raises the
  // level, then takes the Meta and the tokens. False, and nothing changed, when the item is
  // at its top level, the level has no price or the wallet is short of either currency.
  bool BuyUpgradeLevel(CurrencyHolder& wallet);
  bool BuyUpgradeLevel();

  // The item's stat at upgrade level L of its rarity: start + (L / MaxLevel) × (end − start).
  Stats GetStats(int level) const;
  Stats GetCurrentStats() const { return GetStats(_state->UpgradeLevel); }
  float GetCurrentStatValue(int level) const;
  Stats GetMaxStats() const { return currentStatData->ToStatsEnd(); }

  // Everything spent on the levels bought: the prices of levels 0 to UpgradeLevel - 1
  // summed (levels without a price add nothing). Zero at level 0.
  RarityCost GetRecycleCost() const;
  // Queues GetRecycleCost as a refund of the item's slot and returns the item to level 0.
  // It pays nothing itself: the caller collects the queue once its operation is done.
  void Recycle() const;

  MergeKey GetMergeKey() const { return {info->Id, currentRarityData->Id}; }
  // Below the rarity its definition names as its highest, so a merge can raise it.
  bool CanMerge() const;
  // The rung above the current rarity; null at the top of the ladder.
  const ItemRarityData* NextRarityData() const;

  // Logs "Not correct costs..." and answers false when the cost table is too short for
  // the current rarity.
  bool TryValidate() const;

 private:
  Item(std::shared_ptr<ItemState> state, std::shared_ptr<const ItemInfo> info,
       std::shared_ptr<const ItemContent> content, const ItemRarityData* rarity, const StageStat* stat);

  std::shared_ptr<ItemState> _state;
  std::shared_ptr<const ItemInfo> info;
  std::shared_ptr<const ItemContent> content_;
  const ItemRarityData* currentRarityData = nullptr;
  const StageStat* currentStatData = nullptr;
  const ItemSlotData* currentSlotData = nullptr;
};

}  // namespace varnok
