#pragma once
// One cell of the merge screen's grid: the item's picture framed in its rarity's colour,
// its level, marks for equipped, selected and locked, and a red dot while it can merge.
// A tap toggles the selection unless the cell is locked.
#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/items/Item.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace varnok {

class MergeItemUI : public engine::Component {
 public:
  using Handler = std::function<void(MergeItemUI&)>;

  engine::Ref<engine::Image> _itemIcon;
  engine::Ref<engine::Image> _border;
  engine::Ref<engine::GameObject> _lockGO;
  engine::Ref<engine::GameObject> _selectedGO;
  engine::Ref<engine::Text> _title;
  engine::Ref<engine::GameObject> _notification;
  engine::Ref<engine::Button> _button;  // this node's button when unset
  engine::Ref<engine::GameObject> _equipGO;

  void Setup(const Item& item, Handler onSelect, Handler onUnselect);
  void CanMerge(bool canMerge);
  void UpdateLock(bool isLocked);
  void SetIsSelected(bool isSelected);
  void Clear();
  void OnClick();

  const std::optional<Item>& GetItem() const { return _item; }
  bool IsSelected() const { return _isSelected; }
  bool IsLocked() const { return _isLocked; }
  bool IsMergeable() const { return _canMerge; }

 protected:
  void Awake() override;

 private:
  void Redraw();

  std::optional<Item> _item;
  Handler _onSelect;
  Handler _onUnselect;
  bool _canMerge = false;
  bool _isSelected = false;
  bool _isLocked = false;
};

}  // namespace varnok
