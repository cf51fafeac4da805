/*
 * Looks up rarities, their stats and upgrade prices in the configured tables. Lookups are linear
 * and return pointers into the vectors, so those vectors must not be resized while a result is in
 * use. Find variants stay silent on a miss, Get variants log it, and ranks come from an entry's
 * position in the ladder.
 */
#include "game/items/ItemRarityConfig.h"

#include "engine/log/Log.h"
#include "game/core/Saturate.h"

namespace varnok {

namespace {

varnok::Stats OneStat(StatType type, float value) {
  varnok::Stats stats;
  // A type that is no real stat, such as Unknown, must not index the set; the result then has no
  // stat filled in.
  if (IsStatType(type)) stats[type] = value;
  return stats;
}

}  // namespace

varnok::Stats StageStat::ToStatsStart() const { return OneStat(Type, start); }
varnok::Stats StageStat::ToStatsEnd() const { return OneStat(Type, end); }

const StageStat* ItemRarityData::FindStatData(StatType type) const {
  for (const StageStat& stat : Stats)
    if (stat.Type == type) return &stat;
  return nullptr;
}

const StageStat* ItemRarityData::GetStatData(StatType type) const {
  const StageStat* found = FindStatData(type);
  if (found == nullptr) engine::LogError("Not found stat. Rarity = {}; Stat = {}", Id, StatTypeName(type));
  return found;
}

RarityCost RarityCost::operator+(const RarityCost& other) const {
  RarityCost sum;
  sum.Gems = SaturatingAdd(Gems, other.Gems);
  sum.TokensCount = SaturatingAdd(TokensCount, other.TokensCount);
  return sum;
}

const ItemRarityData* ItemRarityConfig::FindRarityData(std::string_view id) const {
  for (const ItemRarityData& rarity : RarityDatas)
    if (rarity.Id == id) return &rarity;
  return nullptr;
}

const ItemRarityData* ItemRarityConfig::GetRarityData(std::string_view id) const {
  const ItemRarityData* found = FindRarityData(id);
  if (found == nullptr) engine::LogError("ItemRarityDataType. Not found RarityData. Id = {}", id);
  return found;
}

const ItemRarityData* ItemRarityConfig::GetNextRarityData(const ItemRarityData& current) const {
  const int rank = Rank(current);
  // In a ladder of four, rank 2 yields entry 3, while rank 3 would need entry 4 and yields null.
  if (rank < 0 || rank + 1 >= static_cast<int>(RarityDatas.size())) return nullptr;
  return &RarityDatas[static_cast<size_t>(rank) + 1];
}

int ItemRarityConfig::Rank(const ItemRarityData& rarity) const {
  // The entries live in one array, so the rank is the entry's offset in it.
  const ItemRarityData* first = RarityDatas.data();
  // Identity counts, not the id: a copy of a rarity lies outside the array and gets -1, even with
  // a matching Id. An empty ladder also gives -1.
  if (&rarity < first || &rarity >= first + RarityDatas.size()) return -1;
  return static_cast<int>(&rarity - first);
}

int ItemRarityConfig::Rank(std::string_view id) const {
  const ItemRarityData* rarity = GetRarityData(id);
  return rarity != nullptr ? Rank(*rarity) : -1;
}

const RarityCost* ItemRarityConfig::Cost(int upgradeLevel) const {
  // With ten cost entries, levels 0 to 9 have a price; level 10 and negative levels give null,
  // which callers must handle as no price.
  if (upgradeLevel < 0 || upgradeLevel >= static_cast<int>(Costs.size())) return nullptr;
  return &Costs[static_cast<size_t>(upgradeLevel)];
}

}  // namespace varnok
