/*
 * Joins a saved item record with its configuration and answers for its price, stats, merging and
 * refund. Create does the lookups and yields no view when the definition, rarity or stat is
 * missing, so the methods use those pointers unchecked. The upgrade level is read live from the
 * shared record and written only by BuyUpgradeLevel and Recycle. The rarity is fixed when the view
 * is made, so a record whose rarity changes needs a new view.
 */
#include "game/items/Item.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "game/core/CurrencyHolder.h"
#include "game/core/GameConstants.h"
#include "game/core/PlayerHolder.h"
#include "game/core/Saturate.h"
#include "game/items/RecycleItemManager.h"

namespace varnok {

namespace {

const std::string kMeta(GameConstants::CurrencyMeta);

}  // namespace

std::optional<Item> Item::Create(std::shared_ptr<ItemState> state) {
  return Create(std::move(state), ItemContent::Current());
}

std::optional<Item> Item::Create(std::shared_ptr<ItemState> state, std::shared_ptr<const ItemContent> content) {
  if (state == nullptr) return std::nullopt;
  if (content == nullptr || content->ItemsConfig == nullptr || content->ItemRarityConfig == nullptr) {
    engine::LogError("Item {}: there is no item configuration", state->Guid);
    return std::nullopt;
  }
  // The record's Guid names the definition, so two items of one kind carry the same value.
  std::shared_ptr<const ItemInfo> info = content->ItemsConfig->Find(state->Guid);
  if (info == nullptr) {
    engine::LogError("Item: not found ItemInfo. Id = {}", state->Guid);
    return std::nullopt;
  }
  const ItemRarityData* rarity = content->ItemRarityConfig->GetRarityData(state->Rarity);
  if (rarity == nullptr) return std::nullopt;
  const StageStat* stat = rarity->GetStatData(info->StatType);
  if (stat == nullptr) return std::nullopt;
  return Item(std::move(state), std::move(info), std::move(content), rarity, stat);
}

// The rarity and stat are plain pointers obtained through the content, which the view shares to
// keep them valid. Fields are initialised in declaration order: the slot lookup reads content_ and
// info, so currentSlotData must stay declared after both.
Item::Item(std::shared_ptr<ItemState> state, std::shared_ptr<const ItemInfo> itemInfo,
           std::shared_ptr<const ItemContent> content, const ItemRarityData* rarity, const StageStat* stat)
    : _state(std::move(state)),
      info(std::move(itemInfo)),
      content_(std::move(content)),
      currentRarityData(rarity),
      currentStatData(stat),
      currentSlotData(content_->SlotData(info->Slot)) {
  TryValidate();
}

// Compares entries by address within one configuration. If RarityMax names no known rarity, the
// answer is false.
bool Item::IsMaxRarity() const {
  return currentRarityData == content_->ItemRarityConfig->FindRarityData(info->RarityMax);
}

int Item::Rank() const { return content_->ItemRarityConfig->Rank(*currentRarityData); }

const RarityCost* Item::CostUpgradeLevel(int upgradeLevel) const {
  return content_->ItemRarityConfig->Cost(upgradeLevel);
}

bool Item::CanBuyUpgradeLevel(const RarityCost& cost, CurrencyHolder& wallet) const {
  return wallet.GetValue(kMeta) >= static_cast<double>(cost.Gems) &&
         wallet.GetValue(GameConvert::SlotToCurrency(info->Slot)) >= static_cast<double>(cost.TokensCount);
}

bool Item::CanBuyUpgradeLevel(const RarityCost& cost) const {
  return CanBuyUpgradeLevel(cost, PlayerHolder::Instance().CurrencyHolder());
}

bool Item::CanUpgradeLevel(CurrencyHolder& wallet) const {
  if (IsMaxLevel()) return false;
  const RarityCost* cost = CurrentCostUpgradeLevel();
  return cost != nullptr && CanBuyUpgradeLevel(*cost, wallet);
}

bool Item::CanUpgradeLevel() const { return CanUpgradeLevel(PlayerHolder::Instance().CurrencyHolder()); }

bool Item::BuyUpgradeLevel(CurrencyHolder& wallet) {
  if (IsMaxLevel()) return false;
  const RarityCost* cost = CurrentCostUpgradeLevel();
  if (cost == nullptr) {
    engine::LogError("Item {}: no price for upgrade level {}", info->Id, _state->UpgradeLevel);
    return false;
  }
  const CurrencyItemsData price{{kMeta, cost->Gems}, {GameConvert::SlotToCurrency(info->Slot), cost->TokensCount}};
  // Negative prices are refused, since spending one could add currency.
  if (cost->Gems < 0 || cost->TokensCount < 0 || !wallet.HasEnough(price)) return false;
  // The level rises before the currencies go, so the wallet's listeners already see the
  // new level when they refresh their screens.
  const int before = _state->UpgradeLevel;
  _state->UpgradeLevel = SaturatingAdd(before, 1);
  // The spend can still be refused after the check above; the old level is then put back, so a
  // failed purchase leaves the record as it was.
  if (!wallet.TrySpend(price)) {
    _state->UpgradeLevel = before;
    return false;
  }
  return true;
}

bool Item::BuyUpgradeLevel() { return BuyUpgradeLevel(PlayerHolder::Instance().CurrencyHolder()); }

// At UpgradeLevel 3 the prices of levels 0, 1 and 2 are summed: 10, 20 and 30 gems refund 60. The
// price of level 3 is not included, as it has not been paid.
RarityCost Item::GetRecycleCost() const {
  RarityCost total;
  for (int level = 0; level < _state->UpgradeLevel; ++level)
    if (const RarityCost* cost = CostUpgradeLevel(level)) total = total + *cost;
  return total;
}

void Item::Recycle() const {
  // The refund must be worked out before the level is reset, or it would come to zero. The method
  // is const for the view, yet it changes the shared record.
  RecycleItemManager::AddRecycleReward({GetRecycleCost(), info->Slot});
  _state->UpgradeLevel = 0;
}

bool Item::CanMerge() const {
  const ::varnok::ItemRarityConfig& ladder = *content_->ItemRarityConfig;
  const ItemRarityData* max = ladder.FindRarityData(info->RarityMax);
  // Ranks are compared, so an item already above its highest rarity cannot merge either, where
  // IsMaxRarity would answer false for it.
  return max != nullptr && Rank() < ladder.Rank(*max);
}

const ItemRarityData* Item::NextRarityData() const {
  return content_->ItemRarityConfig->GetNextRarityData(*currentRarityData);
}

float Item::GetCurrentStatValue(int level) const {
  // The floor of 1 avoids dividing by zero. With MaxLevel 5, start 10 and end 20, level 2 gives 14
  // and level 4, where IsMaxLevel turns true, gives 18. Levels outside 0 to MaxLevel are clamped
  // to the two ends.
  const float maxLevel = static_cast<float>(std::max(1, LevelMax()));
  const float t = std::clamp(static_cast<float>(level) / maxLevel, 0.0f, 1.0f);
  return currentStatData->start + t * (currentStatData->end - currentStatData->start);
}

Stats Item::GetStats(int level) const {
  Stats stats;
  // A type that IsStatType rejects yields an empty set.
  if (IsStatType(currentStatData->Type)) stats[currentStatData->Type] = GetCurrentStatValue(level);
  return stats;
}

bool Item::TryValidate() const {
  const size_t costs = Costs().size();
  // The last level needs no price: MaxLevel 5 means levels 0 to 4 and four purchases, so four
  // costs pass and three are logged. The constructor ignores the result, so the view is built
  // either way.
  if (static_cast<int64_t>(costs) + 1 < currentRarityData->MaxLevel) {
    engine::LogError("Not correct costs. Rarity = {}; CostsCount = {}; MaxLevel = {}", currentRarityData->Id, costs,
                     currentRarityData->MaxLevel);
    return false;
  }
  return true;
}

}  // namespace varnok
