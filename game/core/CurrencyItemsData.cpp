/*
 * Formats currency entries as rich text and looks up counts by id, taking icon indices from the
 * active CurrencyConfig.
 */
#include "game/core/CurrencyItemsData.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "game/core/CurrencyConfig.h"

namespace varnok {

std::string CurrencyItemData::ToString() const {
  const CurrencyItemConfig* config = CurrencyConfig::Find(id);
  if (config == nullptr) {
    engine::LogError("Not found currency config. Id = {}", id);
    // An unknown currency still shows its count, only without the icon.
    return fmt::format("{}", count);
  }
  return fmt::format("<sprite index={}>{}", config->spriteIndex, count);
}

std::vector<std::string> CurrencyItemsData::Currencies() const {
  std::vector<std::string> ids;
  ids.reserve(values.size());
  for (const CurrencyItemData& entry : values) ids.push_back(entry.id);
  return ids;
}

int CurrencyItemsData::GetValue(std::string_view name) const {
  // Repeated ids are not summed here: for 5 Core followed by 7 Core this returns 5.
  for (const CurrencyItemData& entry : values)
    if (entry.id == name) return entry.count;
  return 0;
}

std::string CurrencyItemsData::ToString() const {
  std::string text;
  for (const CurrencyItemData& entry : values) text += entry.ToString() + " ";
  return text;
}

}  // namespace varnok
