#pragma once
// The item configuration as one asset: the item definitions, the rarity ladder with the
// cost table, the item sets and the six slots. Holding them together lets loading check
// what one of them names in another (rarity ids, set ids, a slot for every item), so a
// saved item of a loaded kind always resolves.
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/items/ItemRarityConfig.h"
#include "game/items/ItemSetsConfig.h"
#include "game/items/ItemSlotType.h"
#include "game/items/ItemsConfig.h"

namespace engine {
class CheckContext;
}  // namespace engine

namespace varnok {

// The look of one slot and of its token.
struct ItemSlotData {
  ItemSlotType slot = ItemSlotType::weapon;
  std::shared_ptr<engine::Sprite> texture;  // the slot's symbol and its token's picture
  std::shared_ptr<engine::Sprite> back;     // the empty equipment frame
  std::shared_ptr<engine::Sprite> reward;   // the token granted as a level reward
  int spriteIndex = 0;                      // the token's glyph in rich text
};

class ItemContent {
 public:
  static constexpr const char* kPath = "items/content";

  std::shared_ptr<::varnok::ItemsConfig> ItemsConfig;
  std::shared_ptr<::varnok::ItemRarityConfig> ItemRarityConfig;
  std::shared_ptr<::varnok::ItemSetsConfig> ItemSetsConfig;
  std::vector<ItemSlotData> itemSlotData;

  // The first slot entry of `slot`; null when none.
  const ItemSlotData* SlotData(ItemSlotType slot) const;

  // The cross-references loading checks (see the file comment).
  void Check(engine::CheckContext& ctx) const;

  // The installed content, else the booted game's asset at kPath; null without either.
  static std::shared_ptr<const ItemContent> Current();
  static void SetCurrent(std::shared_ptr<const ItemContent> content);
};

}  // namespace varnok
