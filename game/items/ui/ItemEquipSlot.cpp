/*
 * Puts the back picture for its slot type on the frame at Awake, and counts as free while its
 * holder has no live child.
 */
#include "game/items/ui/ItemEquipSlot.h"

#include "engine/core/Transform.h"
#include "game/items/ItemContent.h"
#include "game/items/ui/ItemViews.h"

namespace varnok {

void ItemEquipSlot::Awake() {
  const std::shared_ptr<const ItemContent> content = ItemContent::Current();
  const ItemSlotData* slot = content ? content->SlotData(slotType) : nullptr;
  if (slot != nullptr) ItemViews::SetSprite(backIcon, slot->back);
}

bool ItemEquipSlot::IsFree() const { return !ItemViews::HasLiveChild(iconHolder.get()); }

}  // namespace varnok
