/*
 * Turns a weighted drop table into items in two steps, so that a chest can fail before anything is
 * granted. Roll only chooses, and returns the whole batch or nothing; Create then adds the chosen
 * items to the save and builds their reward records. The rarity ladder of the current item content
 * decides which kinds fit a rarity, and CheckTable applies the table's rules at load time.
 */
#include "game/shop/chests/ChestDrop.h"

#include "engine/assets/ReadContext.h"
#include "engine/log/Log.h"
#include "game/core/HelperRandom.h"
#include "game/items/ItemContent.h"
#include "game/items/ItemStateManager.h"

namespace varnok::ChestDrop {

namespace {

const ItemRarityConfig* Ladder() {
  const std::shared_ptr<const ItemContent> content = ItemContent::Current();
  return content ? content->ItemRarityConfig.get() : nullptr;
}

}  // namespace

const ItemRarityData* Rarity(const std::string& id) {
  const ItemRarityConfig* ladder = Ladder();
  return ladder ? ladder->GetRarityData(id) : nullptr;
}

int Rank(const ItemRarityData& rarity) {
  const ItemRarityConfig* ladder = Ladder();
  return ladder ? ladder->Rank(rarity) : -1;
}

std::vector<std::shared_ptr<const ItemInfo>> Admitting(const ItemContent& content, const ItemRarityData& rarity) {
  std::vector<std::shared_ptr<const ItemInfo>> kinds;
  if (!content.ItemsConfig || !content.ItemRarityConfig) return kinds;
  const ItemRarityConfig& ladder = *content.ItemRarityConfig;
  const int rank = ladder.Rank(rarity);
  // A rarity that is not on the ladder admits nothing.
  if (rank < 0) return kinds;
  for (const auto& info : content.ItemsConfig->Items) {
    if (!info) continue;
    const ItemRarityData* start = ladder.FindRarityData(info->RarityStart);
    const ItemRarityData* max = ladder.FindRarityData(info->RarityMax);
    // Both ends count: a kind from rank 1 to rank 3 admits 1, 2 and 3, but not 0 or 4. A kind
    // whose start or end is unknown to the ladder is left out.
    if (start != nullptr && max != nullptr && ladder.Rank(*start) <= rank && rank <= ladder.Rank(*max))
      kinds.push_back(info);
  }
  return kinds;
}

std::optional<std::vector<ChestItem>> Roll(const std::vector<TChestDropData>& drop, int count,
                                           const RarityRule& rule) {
  const std::shared_ptr<const ItemContent> content = ItemContent::Current();
  if (!content || drop.empty()) {
    engine::LogError("Chest: no item content or an empty drop table");
    return std::nullopt;
  }
  std::vector<ChestItem> items;
  // A count of 0 or less reserves nothing, skips the loop and gives an empty batch, which is a
  // success and not nullopt.
  items.reserve(static_cast<size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) {
    const int row = Helper::GetRandomIndexByWeight(drop, &TChestDropData::weight, EngineRandom());
    const ItemRarityData* rolled = Rarity(drop[static_cast<size_t>(row)].rarity.value);
    // The rule may swap the rolled rarity for another or refuse with null. It runs once per draw,
    // in order, so if draw 3 fails it has already seen draws 1 and 2, whose items are discarded.
    const ItemRarityData* rarity = rolled != nullptr ? rule(*rolled) : nullptr;
    if (rarity == nullptr) return std::nullopt;
    const auto kinds = Admitting(*content, *rarity);
    if (kinds.empty()) {
      engine::LogError("Chest: no item kind admits the rarity {}; nothing is opened", rarity->Id);
      return std::nullopt;
    }
    items.push_back({Helper::Random(kinds), rarity});
  }
  return items;
}

// Changes the save for each item, so call it once per roll and only when the chest is really being
// opened.
std::vector<TRewardData> Create(const std::vector<ChestItem>& items) {
  std::vector<TRewardData> records;
  records.reserve(items.size());
  for (const ChestItem& item : items) {
    ItemStateManager::CreateAndAddToSave(*item.info, *item.rarity);
    records.push_back({RewardType::Item, 1, item.info->Id, item.rarity->Id});
  }
  return records;
}

void CheckTable(const std::vector<TChestDropData>& drop, engine::CheckContext& ctx) {
  if (drop.empty()) {
    ctx.Error("/drop", "at least one row", "an empty table");
    return;
  }
  double total = 0;
  for (const TChestDropData& row : drop) total += row.weight;
  // Written as a negation so that a NaN sum is refused as well.
  if (!(total > 0)) ctx.Error("/drop", "weights summing to more than 0", "0");
}

}  // namespace varnok::ChestDrop
