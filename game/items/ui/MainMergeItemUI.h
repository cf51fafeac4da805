#pragma once
// A large item picture of the merge screens: a source of the merge, a locked place still to
// fill, the product (framed in the colour of the rarity it will have) or an empty frame.
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/items/Item.h"

namespace engine {
class Image;
class Text;
struct Sprite;
}  // namespace engine

namespace varnok {

class MainMergeItemUI : public engine::Component {
 public:
  engine::Ref<engine::Image> _itemIcon;
  engine::Ref<engine::Image> _border;
  engine::Ref<engine::Text> _title;
  engine::Ref<engine::GameObject> _backgroundGO;
  engine::Ref<engine::GameObject> _foregroundGO;
  engine::Ref<engine::GameObject> _lockGO;

  // The item as it is.
  void SetupUnlockFrom(const Item& item);
  // The item as a merge makes it: level 1, framed in the next rarity's colour when asked.
  void SetupUnlockTo(const Item& item, bool isNextRarity, bool isShowBackground);
  // A place still to fill, with the picture of what fills it.
  void SetupLock(const std::shared_ptr<engine::Sprite>& icon);
  void SetupOnlyBackground();

  const std::optional<Item>& GetItem() const { return _item; }

 private:
  void ShowParts(bool foreground, bool title, bool background, bool lock);

  std::optional<Item> _item;
  bool _canMerge = false;
  bool _isLocked = false;
};

}  // namespace varnok
