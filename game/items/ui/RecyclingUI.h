#pragma once
// The recycle popup: the item before (at its level) and after (at level 0), and what
// recycling gives back, Meta and the slot's tokens. Recycling returns the whole upgrade
// spend at once and is saved at once; the details screen behind it follows.
#include <optional>

#include "engine/core/Object.h"
#include "game/items/Item.h"
#include "game/items/ItemRarityConfig.h"
#include "game/items/ui/ItemIcon.h"
#include "game/items/ui/PanelUI.h"
#include "game/ui/shell/UIComponent.h"

namespace engine {
class Button;
}  // namespace engine

namespace varnok {

class RecyclingUI : public UIComponent {
 public:
  engine::Ref<ItemIcon> beforeRecyclingIcon;
  engine::Ref<ItemIcon> afterRecyclingIcon;
  engine::Ref<PanelWithIconUI> gemsPanel;
  engine::Ref<PanelWithIconUI> materialPanel;
  engine::Ref<engine::Button> recycleButton;
  engine::Ref<engine::Button> closeButton;

  using UIComponent::Show;
  void Show(const Item& shown);
  void Button_Recycle();
  void Hide() override;

  bool IsPopup() const override { return true; }
  void Prepare() override;

 private:
  std::optional<Item> item;
  RarityCost cost;
};

}  // namespace varnok
