/*
 * Checks that loaded item configuration refers only to things that exist, and decides which
 * configuration the rest of the game sees. Check resolves rarity ids to ranks through the ladder
 * and reports each mismatch to the context, then goes on to the next item, so one load can show
 * several errors. Current prefers content handed to SetCurrent over the booted game's asset; both
 * work on one shared static pointer.
 */
#include "game/items/ItemContent.h"

#include <fmt/format.h>

#include "engine/assets/ReadContext.h"
#include "game/GameApp.h"

namespace varnok {

namespace {

// Returned by reference so that SetCurrent can assign through it; the static is created at first
// use, empty.
std::shared_ptr<const ItemContent>& InstalledContent() {
  static std::shared_ptr<const ItemContent> installed;
  return installed;
}

}  // namespace

const ItemSlotData* ItemContent::SlotData(ItemSlotType slot) const {
  for (const ItemSlotData& data : itemSlotData)
    if (data.slot == slot) return &data;
  return nullptr;
}

void ItemContent::Check(engine::CheckContext& ctx) const {
  if (ItemsConfig == nullptr) ctx.Error("/ItemsConfig", "the item definitions", "null");
  if (ItemRarityConfig == nullptr) ctx.Error("/ItemRarityConfig", "the rarity ladder", "null");
  for (ItemSlotType slot : kAllItemSlots)
    if (SlotData(slot) == nullptr) ctx.Error("/itemSlotData", fmt::format("an entry for the {} slot", ItemSlotName(slot)), "none");
  // The missing slots are already reported by now; the item loop dereferences both pointers, so it
  // cannot run without them.
  if (ItemsConfig == nullptr || ItemRarityConfig == nullptr) return;

  const ::varnok::ItemRarityConfig& ladder = *ItemRarityConfig;
  for (const std::shared_ptr<ItemInfo>& info : ItemsConfig->Items) {
    if (info == nullptr) continue;
    auto error = [&](std::string expected, std::string found) {
      ctx.Error("/ItemsConfig", fmt::format("item \"{}\": {}", info->Id, expected), std::move(found));
    };
    // Gives -1 when there is no rank to compare. An empty optional id passes silently, while an
    // empty required one is looked up and reported like an unknown id.
    auto rankOf = [&](const std::string& id, const char* field, bool required) {
      if (id.empty() && !required) return -1;
      const ItemRarityData* rarity = ladder.FindRarityData(id);
      if (rarity == nullptr) {
        error(fmt::format("{} naming a rarity of the ladder", field), fmt::format("\"{}\"", id));
        return -1;
      }
      return ladder.Rank(*rarity);
    };
    const int start = rankOf(info->RarityTypeStart.value, "RarityTypeStart", true);
    const int max = rankOf(info->RarityMax, "RarityMax", true);
    rankOf(info->RarityTypeMax.value, "RarityTypeMax", false);
    rankOf(info->RarityStart, "RarityStart", false);
    // The perk start rarity is the base for counting perk ranks, so only an item with perks must
    // name one.
    rankOf(info->PerkRarityTypeStart.value, "PerkRarityTypeStart", !info->Perks.empty());
    // Both ends must have resolved, since the ranks index RarityDatas below. With start 1 and max
    // 3 the loop visits ranks 1, 2 and 3; with max below start it visits none.
    if (start >= 0 && max >= 0) {
      if (max < start) error("RarityMax at or above RarityTypeStart", info->RarityMax);
      // Every rarity the item can reach must say how its stat grows.
      for (int rank = start; rank <= max; ++rank) {
        const ItemRarityData& rarity = ladder.RarityDatas[static_cast<size_t>(rank)];
        if (rarity.FindStatData(info->StatType) == nullptr)
          error(fmt::format("a {} entry in the stats of rarity \"{}\"", StatTypeName(info->StatType), rarity.Id), "none");
      }
    }
    if (!info->SetID.empty() && (ItemSetsConfig == nullptr || (*ItemSetsConfig)[info->SetID] == nullptr))
      error("SetID naming a set of ItemSetsConfig", fmt::format("\"{}\"", info->SetID));
  }
}

std::shared_ptr<const ItemContent> ItemContent::Current() {
  if (const auto& installed = InstalledContent()) return installed;
  GameApp* app = GameApp::Current();
  return app != nullptr ? app->assets().TryGet<ItemContent>(kPath) : nullptr;
}

// Passing null removes the installed content, and Current falls back to the asset again.
void ItemContent::SetCurrent(std::shared_ptr<const ItemContent> content) { InstalledContent() = std::move(content); }

}  // namespace varnok
