#pragma once
// The rarity ladder of items and the one cost table every item's upgrade levels share.
// A rarity's rank is its place in the ladder (0 the lowest); merging moves an item one rung
// up. Cost entry k is the price of going from upgrade level k to k + 1, whatever the item
// and its rarity, so the table must be at least as long as the longest rarity needs:
// loading rejects a shorter one, and reading past its end is answered with "no price".
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "game/core/Stats.h"
#include "game/items/EnumValue.h"

namespace varnok {

// How one stat grows over the upgrade levels of one rarity.
struct StageStat {
  StatType Type = StatType::Unknown;
  float start = 0;  // at upgrade level 0
  float end = 0;    // what level MaxLevel would give; the top level stops one step short
  std::shared_ptr<engine::Sprite> icon;
  std::string title;

  // A set with every stat 0 except Type, at `start` / `end`.
  varnok::Stats ToStatsStart() const;
  varnok::Stats ToStatsEnd() const;
};

struct ItemRarityData {
  std::string Id;
  engine::Color Color = engine::Color::white();  // borders and backgrounds
  int MaxLevel = 1;                              // upgrade levels at this rarity
  std::vector<StageStat> Stats;                  // the first entry of a type counts

  // The first entry of `type`; null, logged, when there is none.
  const StageStat* GetStatData(StatType type) const;
  // The same without the log, for checks.
  const StageStat* FindStatData(StatType type) const;
};

// The price of one upgrade level.
struct RarityCost {
  std::string Id;
  int Gems = 0;         // Meta
  int TokensCount = 0;  // the item's slot token
  int Level = 0;        // a table column only

  // The summed price (Id unset, Level 0); sums saturate.
  RarityCost operator+(const RarityCost& other) const;
};

class ItemRarityConfig {
 public:
  std::vector<ItemRarityData> RarityDatas;  // lowest rarity first
  std::vector<RarityCost> Costs;

  // The first rarity with that id; null, with "ItemRarityDataType. Not found RarityData.
  // Id = <id>" logged, when there is none.
  const ItemRarityData* GetRarityData(std::string_view id) const;
  const ItemRarityData* GetRarityData(const ItemRarityDataType& type) const { return GetRarityData(type.value); }
  // The same without the log.
  const ItemRarityData* FindRarityData(std::string_view id) const;
  // The rung above `current`; null at the top or for a rarity of another ladder.
  const ItemRarityData* GetNextRarityData(const ItemRarityData& current) const;

  // The rank of a rarity of this ladder (its index); -1 for one that is not.
  int Rank(const ItemRarityData& rarity) const;
  // The rank of the rarity with that id; -1 (logged) when there is none.
  int Rank(std::string_view id) const;

  // The price of going from `upgradeLevel` to the next; null past the table's end.
  const RarityCost* Cost(int upgradeLevel) const;
};

}  // namespace varnok
