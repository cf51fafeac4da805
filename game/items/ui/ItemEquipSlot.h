#pragma once
// One of the hero's six equipment slots on the items page: the slot's empty frame, and a
// holder for the icon of the item equipped there.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/items/ItemSlotType.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace varnok {

class ItemEquipSlot : public engine::Component {
 public:
  ItemSlotType slotType = ItemSlotType::weapon;
  engine::Ref<engine::Image> backIcon;
  engine::Ref<engine::Transform> iconHolder;

  // The holder shows no icon.
  bool IsFree() const;

 protected:
  void Awake() override;
};

}  // namespace varnok
