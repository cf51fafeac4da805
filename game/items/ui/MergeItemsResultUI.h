#pragma once
// The two popups after a merge. The single result shows the product, then counts its rows
// up from the item it was made from; the merge-all result shows every surviving product in
// turn. Both close with their tap button once they are done, which refreshes the merge
// screen behind them.
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/templates/Template.h"
#include "game/items/Item.h"
#include "game/items/ui/MainMergeItemUI.h"
#include "game/items/ui/MergeStatsUI.h"
#include "game/ui/shell/UIComponent.h"
#include "game/ui/widgets/BouncingObject.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace varnok {

class MergeItemsResultUI : public UIComponent {
 public:
  engine::Ref<MainMergeItemUI> _mergeItemUI;
  engine::Ref<BouncingObject> _bouncingItemUI;
  engine::Ref<MergeStatsUI> _statsUI;
  engine::Ref<engine::GameObject> _tapToCloseButtonGO;
  engine::Ref<engine::Button> _tapCloseButton;

  using UIComponent::Show;
  void Show(const Item& itemPrev, const Item& itemNew);

  bool IsPopup() const override { return true; }
  void Prepare() override;

 private:
  engine::Routine ShowCrt();

  std::optional<Item> _previousItem;
  std::optional<Item> _newItem;
};

class AllMergeItemsResultUI : public UIComponent {
 public:
  // A picture with its bounce (MainMergeItemUI and BouncingObject on its root).
  engine::TemplateRef _itemTemplate;
  engine::Ref<engine::Transform> _itemParent;
  engine::Ref<engine::GameObject> _tapToCloseButtonGO;
  engine::Ref<engine::Button> _tapCloseButton;

  using UIComponent::Show;
  void Show(const std::vector<Item>& items);

  const std::vector<engine::Ref<MainMergeItemUI>>& Pictures() const { return _mergeItems; }
  bool IsPopup() const override { return true; }
  void Prepare() override;

 private:
  engine::Routine ShowCrt();

  std::vector<Item> _newItems;
  std::vector<engine::Ref<MainMergeItemUI>> _mergeItems;
};

}  // namespace varnok
