#pragma once
// The lobby's items page: the current hero with its perks, the equipment slots and the
// inventory grid (ItemsInventoryUI), the damage and health the equipped items add to the
// lobby upgrades, the slot-token row and the button to the merge screen.
//
// It refreshes whenever items or lobby upgrades change: a lobby upgrade bought, any item
// granted (rewards, chests, merges), the lobby shown, and the item screens closing. While
// the page is hidden the refresh waits until it is shown again.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/templates/Template.h"
#include "game/core/Stats.h"
#include "game/items/ui/ItemsInventoryUI.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace varnok {

// One total-stat row.
class ItemTotalStat : public engine::Component {
 public:
  engine::Ref<engine::Text> txtValue;
};

class ItemsUI : public engine::Component {
 public:
  engine::Ref<ItemsInventoryUI> itemsInventoryUI;
  engine::Ref<engine::Transform> statHolder;
  engine::Ref<ItemTotalStat> statAttack;
  engine::Ref<ItemTotalStat> statHP;
  // The same rows in a second layout; optional.
  engine::Ref<ItemTotalStat> statAttack2;
  engine::Ref<ItemTotalStat> statHP2;
  // Shows the hero's picture: heroes are drawn by their icons in the lobby.
  engine::Ref<engine::Image> heroHolder;
  engine::Ref<engine::Text> heroTitle;
  engine::Ref<engine::Transform> heroPerkHolder;
  engine::TemplateRef heroPerkIconTemplate;
  engine::Ref<engine::RectTransform> contentRectTransform;
  engine::Ref<engine::Button> mergeButton;

  // The current hero's picture, title and perk lines.
  void UpdateHero();
  void UpdateContent();

  // The lobby upgrade row's value at its lobby level; 0 without a row.
  static float GetValue(StatType type);
  // No decimals when the value is within 0.05 of its integer part, else one: 12.04 is
  // "12", 12.06 is "12.1".
  static std::string FormatValueNorm(float value);

  // Refreshes every items page of the scene: what the item screens do when they close.
  static void RefreshLobby();

  void ShowMergeButton();
  void ChangeHero() {}

  ItemsInventoryUI* Inventory() const { return itemsInventoryUI.get(); }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void WriteTotals();
  engine::Routine FixLayout();

  bool dirty_ = false;
  engine::RoutineHandle layoutFix_;
};

}  // namespace varnok
