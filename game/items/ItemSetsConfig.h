#pragma once
// Item sets: items that name one set in their SetID switch on the set's perks when enough
// of them are equipped together, each perk at its own count.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace varnok {

class ItemPerkInfo;

struct ItemSetInfo {
  struct Info {
    int count = 0;  // items of the set needed
    std::shared_ptr<ItemPerkInfo> perk;
  };

  std::string Id;
  std::string Title;
  std::vector<Info> Data;  // in display order
  // Text columns of the sets table.
  std::string Perk1, Perk2, Perk3, Perk4, Perk5, Perk6;

  // The perk of every entry needing at most `n` items, in Data order.
  std::vector<std::shared_ptr<ItemPerkInfo>> GetPerks(int n) const;
};

class ItemSetsConfig {
 public:
  std::vector<ItemSetInfo> Sets;

  // The first set with that Id; null when none.
  const ItemSetInfo* operator[](std::string_view id) const;
};

}  // namespace varnok
