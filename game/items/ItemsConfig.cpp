/*
 * Finds item definitions by Id through a map that the first lookup fills from Items.
 */
#include "game/items/ItemsConfig.h"

namespace varnok {

bool ItemsConfig::TryGetItemInfo(std::string_view id, std::shared_ptr<const ItemInfo>& info) const {
  // The map is not refilled once it has entries, so items added to Items later are not found.
  if (_itemsDictionary.empty())
    for (const std::shared_ptr<ItemInfo>& item : Items)
      if (item != nullptr) _itemsDictionary.emplace(item->Id, item);
  const auto found = _itemsDictionary.find(std::string(id));
  if (found == _itemsDictionary.end()) return false;
  info = found->second;
  return true;
}

std::shared_ptr<const ItemInfo> ItemsConfig::Find(std::string_view id) const {
  std::shared_ptr<const ItemInfo> info;
  return TryGetItemInfo(id, info) ? info : nullptr;
}

}  // namespace varnok
