/*
 * Collects the perks that equipped items and their sets grant, and owns them as live objects for
 * one battle. AddPerks ends the previous list, walks the equipped items for their own perks, then
 * counts items per set and adds what each set gives for that count. Item perks pass a rarity test
 * in TryAddPerk; set perks skip it.
 */
#include "game/items/ItemPerkManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "game/items/ItemStateManager.h"

namespace varnok {

ItemPerkManager& ItemPerkManager::Instance() {
  static ItemPerkManager manager;
  return manager;
}

void ItemPerkManager::AddPerks() {
  // Clear has to come before the list is emptied: destroying a perk detaches its trigger but does
  // not run its OnClear. Perks already cleared at the level's stop ignore the call.
  Clear();
  perks_.clear();
  const std::vector<Item> equipped = ItemStateManager::EquippedItems();
  for (const Item& item : equipped) {
    const auto& perks = item.Info().Perks;
    // The position in the list is the perk's index in the rarity test, so a null entry is skipped
    // without shifting those after it.
    for (size_t k = 0; k < perks.size(); ++k)
      if (perks[k] != nullptr) TryAddPerk(item, perks[k]->PerkData, static_cast<int>(k));
  }
  AddSetPerks(equipped);
}

bool ItemPerkManager::TryAddPerk(const Item& item, const std::shared_ptr<const ItemPerkData>& data, int perkIndex) {
  if (data == nullptr || !data->IsAvailable(item, perkIndex)) return false;
  if (std::unique_ptr<ItemPerk> perk = ItemPerkData::Create(data)) perks_.push_back(std::move(perk));
  return true;
}

void ItemPerkManager::AddSetPerks(const std::vector<Item>& equipped) {
  // Groups by set id in order of first appearance.
  std::vector<std::pair<std::string, int>> groups;
  for (const Item& item : equipped) {
    const std::string& id = item.Info().SetID;
    if (id.empty()) continue;
    auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == id; });
    if (group == groups.end()) groups.emplace_back(id, 1);
    else ++group->second;
  }
  if (groups.empty()) return;
  // A non-empty group list proves that at least one item is equipped, so front is valid.
  const ItemSetsConfig* sets = equipped.front().Content().ItemSetsConfig.get();
  for (const auto& [id, count] : groups) {
    const ItemSetInfo* set = sets != nullptr ? (*sets)[id] : nullptr;
    if (set == nullptr) {
      engine::LogError("ItemPerkManager: not found set. Id = {}", id);
      continue;
    }
    // With three equipped items of a set, GetPerks is asked once with 3, not once per item.
    for (const std::shared_ptr<ItemPerkInfo>& info : set->GetPerks(count))
      if (info != nullptr)
        if (std::unique_ptr<ItemPerk> perk = ItemPerkData::Create(info->PerkData)) perks_.push_back(std::move(perk));
  }
}

void ItemPerkManager::Clear() {
  for (const std::unique_ptr<ItemPerk>& perk : perks_) perk->Clear();
}

}  // namespace varnok
