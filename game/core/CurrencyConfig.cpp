/*
 * Looks up currency definitions by id and resolves reward entries to the id they pay out. Lookups
 * share one process-wide configuration that SetCurrent installs; until then Find and Icon return
 * null. A random entry picks among its eligible entries and calls GetValue on the picked one, so
 * nested random entries resolve by recursion. DrawsItself follows the same links to find a path
 * back to its start.
 */
#include "game/core/CurrencyConfig.h"

#include <unordered_set>

#include "engine/ui/text/SpriteAtlas.h"
#include "game/core/Condition.h"
#include "game/core/HelperCompare.h"
#include "game/core/HelperRandom.h"

namespace varnok {

namespace {

// Returned by reference so SetCurrent can replace the pointer in place; Current hands out the same
// object, so a caller that must keep a configuration across a replacement needs its own shared_ptr
// copy.
std::shared_ptr<const CurrencyConfig>& CurrentConfig() {
  static std::shared_ptr<const CurrencyConfig> config;
  return config;
}

bool Reaches(const CurrencyItemConfigRandom& from, const CurrencyItemConfig* target,
             std::unordered_set<const CurrencyItemConfig*>& visited) {
  for (const ItemWithWeight& entry : from.randomList) {
    const CurrencyItemConfig* item = entry.item.get();
    if (item == nullptr) continue;
    if (item == target) return true;
    // Entering each item once also ends the walk on a loop that misses the target: from A, with A
    // to B, B to C and C to B, the second visit to B is skipped and the answer is false.
    if (!visited.insert(item).second) continue;
    if (const auto* random = dynamic_cast<const CurrencyItemConfigRandom*>(item))
      if (Reaches(*random, target, visited)) return true;
  }
  return false;
}

}  // namespace

std::string CurrencyItemConfig::GetValue(const std::function<bool(const std::string&)>&) const { return id; }

bool CurrencyItemConfigCharacter::CanDrop() const { return Helper::IsSafeDone(condition); }

std::string CurrencyItemConfigRandom::GetValue(const std::function<bool(const std::string&)>& extCondition) const {
  std::vector<const ItemWithWeight*> candidates;
  for (const ItemWithWeight& entry : randomList) {
    if (entry.item == nullptr) continue;
    // The filter sees a nested random entry's own id here, and the ids inside it when that entry
    // is resolved.
    if (extCondition && !extCondition(entry.item->id)) continue;
    if (!entry.item->CanDrop()) continue;
    candidates.push_back(&entry);
  }
  if (candidates.empty()) return "";
  // The index counts into the filtered candidates, not randomList, and the early return above
  // keeps this from running on an empty list.
  const int index = Helper::GetRandomIndexByWeight(
      candidates, [](const ItemWithWeight* entry) { return entry->weight; }, EngineRandom());
  return candidates[static_cast<size_t>(index)]->item->GetValue(extCondition);
}

bool CurrencyItemConfigRandom::DrawsItself() const {
  std::unordered_set<const CurrencyItemConfig*> visited;
  return Reaches(*this, this, visited);
}

const CurrencyItemConfig* CurrencyConfig::operator[](std::string_view id) const {
  for (const auto& entry : data)
    if (entry != nullptr && entry->id == id) return entry.get();
  return nullptr;
}

const std::shared_ptr<const CurrencyConfig>& CurrencyConfig::Current() { return CurrentConfig(); }

void CurrencyConfig::SetCurrent(std::shared_ptr<const CurrencyConfig> config) { CurrentConfig() = std::move(config); }

const CurrencyItemConfig* CurrencyConfig::Find(std::string_view id) {
  const auto& config = CurrentConfig();
  return config != nullptr ? (*config)[id] : nullptr;
}

std::shared_ptr<engine::Sprite> CurrencyConfig::Icon(std::string_view id) {
  const CurrencyItemConfig* config = Find(id);
  if (config == nullptr) return nullptr;
  if (config->texture != nullptr) return config->texture;
  const std::shared_ptr<const engine::SpriteAtlas> atlas = engine::DefaultSpriteAtlas();
  // A configured index outside the atlas, negative or past its end, gives no icon instead of
  // reading out of bounds.
  if (atlas == nullptr || config->spriteIndex < 0 || config->spriteIndex >= static_cast<int>(atlas->sprites.size()))
    return nullptr;
  return atlas->sprites[static_cast<size_t>(config->spriteIndex)];
}

}  // namespace varnok
