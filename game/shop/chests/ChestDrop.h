#pragma once
// What the item chests share: a drop table row, the roll of a row by weight, the draw of
// an item kind whose rarity range admits the rolled rarity, and the creation of the drawn
// items in the saved game. A batch of chests is rolled in full before anything is paid,
// so a chest whose rarity no item kind admits costs nothing and gives nothing.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "game/battle/flow/TRewardData.h"
#include "game/items/EnumValue.h"

namespace engine {
class CheckContext;
}  // namespace engine

namespace varnok {

class ItemContent;
struct ItemInfo;
struct ItemRarityData;

struct TChestDropData {
  ItemRarityDataType rarity;  // the rarity this row yields
  float weight = 1;           // relative
  engine::Color iconColor = engine::Color::white();
  std::string title;  // its line in the odds panel
};

// One chest's item: a kind at a rarity.
struct ChestItem {
  std::shared_ptr<const ItemInfo> info;
  const ItemRarityData* rarity = nullptr;
};

namespace ChestDrop {

// Turns a rolled row's rarity into the chest's rarity (a pity rule may replace or raise
// it); null when the rarity it wants is not in the ladder.
using RarityRule = std::function<const ItemRarityData*(const ItemRarityData& rolled)>;

// `count` chests: a row by weight, the rule, then a kind drawn uniformly among those that
// admit the rarity (engine random, in that order per chest). Empty (logged) when a rarity
// is unknown or admitted by no kind: then nothing may be paid or granted.
std::optional<std::vector<ChestItem>> Roll(const std::vector<TChestDropData>& drop, int count,
                                           const RarityRule& rule);
// The kinds whose range admits `rarity`: rank of RarityStart ≤ its rank ≤ rank of RarityMax.
std::vector<std::shared_ptr<const ItemInfo>> Admitting(const ItemContent& content, const ItemRarityData& rarity);
// The rarity of the current item content with that id; null (logged) when none.
const ItemRarityData* Rarity(const std::string& id);
// The rank of `rarity` in the current ladder.
int Rank(const ItemRarityData& rarity);

// Adds the items to the saved list and returns their reward records (Item, 1, id, rarity).
std::vector<TRewardData> Create(const std::vector<ChestItem>& items);

// A table that rolls nothing (empty, or weights summing to 0) is a load error.
void CheckTable(const std::vector<TChestDropData>& drop, engine::CheckContext& ctx);

}  // namespace ChestDrop

}  // namespace varnok
