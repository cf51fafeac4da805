#pragma once
// The item cell every item screen shares: the item's picture framed in its rarity's
// colour, its slot symbol, its level title, the can-upgrade mark and the better-than-
// equipped mark; an empty cell shows only the empty frame. A tap opens the item's details.
// The can-upgrade mark follows the player's Meta and the item's slot token as they change.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/items/Item.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace varnok {

class ItemIcon : public engine::Component {
 public:
  engine::Ref<engine::Image> itemIcon;
  engine::Ref<engine::Image> slotIcon;
  engine::Ref<engine::Image> border;
  engine::Ref<engine::Text> title;
  engine::Ref<engine::GameObject> levelUpIcon;   // the can-upgrade mark
  engine::Ref<engine::GameObject> isFreeSlotGO;  // the better-than-equipped mark
  engine::Ref<engine::GameObject> _tutorialButton;

  // `item` none draws the empty cell.
  void Setup(std::optional<Item> item, bool isShowSlotNotification, bool canShowLevelUp, bool canShowTitle,
             int upgradeLevel);
  // With an item, opens its details (the cell's button on this node calls it).
  void OnClick();
  void SetTitleText(const std::string& text);

  const std::optional<Item>& GetItem() const { return item; }
  engine::GameObject* TutorialButton() const { return _tutorialButton.get(); }
  bool IsLevelUpShown() const;

 protected:
  void Awake() override;

 private:
  void DrawEmpty();
  void DrawFull();
  void CheckUpgrade();
  void UpdateFreeSlotMark();

  std::optional<Item> item;
  bool isShowSlotNotification = false;
  bool canShowLevelUp = false;
  bool canShowTitle = false;
  int upgradeLevel = 0;
  engine::ScopedSubscription tokenListener_;
};

}  // namespace varnok
