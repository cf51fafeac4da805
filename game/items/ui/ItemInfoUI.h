#pragma once
// The item details popup, opened by a tap on any item: its picture, name, rarity, level
// and stat, its perks (locked or active) and its set's perks, with the buttons to equip or
// unequip it, to buy one upgrade level or as many as the wallet allows, and to recycle it.
// It is the only place where item levels are bought. What the player pays for is saved at
// once. Closing it refreshes the lobby's items page.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/templates/Template.h"
#include "game/items/Item.h"
#include "game/items/ui/ItemIcon.h"
#include "game/items/ui/ItemInfoPanels.h"
#include "game/items/ui/RarityTitleUI.h"
#include "game/items/ui/TwoStateView.h"
#include "game/ui/shell/UIComponent.h"

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine

namespace varnok {

class ItemInfoUI : public UIComponent {
 public:
  static constexpr const char* kUpgradeText = "Upgrade";

  engine::Ref<ItemIcon> icon;
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Text> level;
  engine::Ref<engine::Text> upgradeCost;
  std::vector<engine::Ref<RarityTitleUI>> _rarityTitles;
  engine::Ref<engine::Button> recyclingButton;
  engine::Ref<engine::Button> equipButton;
  engine::Ref<engine::Button> unequipButton;
  engine::Ref<engine::Button> upgradeButton;
  engine::Ref<engine::Button> maxLevelButton;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<TwoStateView> _upgradeButtonView;
  engine::Ref<TwoStateView> _maxLevelButtonView;
  engine::TemplateRef _flyTextTemplate;
  std::string _maxLevelReachedText = "Max Level Reached";
  std::string _notEnoughText = "Not Enough Resources";
  engine::Ref<engine::Text> upgradeButtonText;
  engine::Ref<ItemStatPanelUI> _itemStatPanelUI;
  engine::Ref<engine::Transform> _perksHolder;
  engine::TemplateRef _perkPanelTemplate;
  engine::Ref<engine::GameObject> setGO;
  engine::Ref<engine::Text> setTitle;
  engine::Ref<engine::Transform> _setPerksHolder;
  engine::TemplateRef _setPerkPanelTemplate;

  using UIComponent::Show;
  // Opens on `shown` and clears its saved new mark.
  void Show(const Item& shown);
  void Hide() override;
  // Refreshes the level, stat and buttons (after a recycle, say).
  void UpdateContent() { UpdateStat(); }

  void Button_Equip();
  void Button_UnEquip();
  void Button_Upgrade();
  void Button_UpgradeMaxLevel();
  void Button_Recycling();
  void ShowWarningText(const std::string& text);

  // "<owned>/<price>", the owned amount in red when it falls short.
  static std::string FormatCost(int total, int curr);

  const std::optional<Item>& ShownItem() const { return item; }
  bool IsPopup() const override { return true; }
  void Prepare() override;

 private:
  void UpdateStat();
  void UpdateEquipButtons();
  void SetEquipped(bool equip);
  void UpdateRarityTitles(const std::string& rarity);
  void UpdatePerks();
  void UpdateSetInfo();
  // The upgrade buttons' common refusals; true when one was shown.
  bool WarnIfCannotUpgrade();

  std::optional<Item> item;
};

}  // namespace varnok
