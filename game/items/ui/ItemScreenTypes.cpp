/*
 * Tells the engine's type descriptions which components the item screens are built from, which
 * fields a template may fill and which limits those fields have. RegisterItemScreenTypes runs four
 * groups in turn: shared widgets, the items page, the details popups and the merge screens. Each
 * entry pairs a key with a member pointer, so loaded values land directly in the public fields
 * that the screens later read. Limits such as Required and Min sit beside the field they guard,
 * and TokenHolder adds a check that looks at another component of the same template.
 */
#include "game/items/ui/ItemScreenTypes.h"

#include "engine/assets/MathCodecs.h"
#include "engine/assets/TypeDescription.h"
#include "engine/templates/NodeRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "game/items/ItemRarityDataTypeCodec.h"
#include "game/items/ui/HeroIcon.h"
#include "game/items/ui/HeroPerkIcons.h"
#include "game/items/ui/InventoryDescriptionUI.h"
#include "game/items/ui/ItemEquipSlot.h"
#include "game/items/ui/ItemIcon.h"
#include "game/items/ui/ItemInfoPanels.h"
#include "game/items/ui/ItemInfoUI.h"
#include "game/items/ui/ItemsInventoryUI.h"
#include "game/items/ui/ItemsUI.h"
#include "game/items/ui/MainMergeItemUI.h"
#include "game/items/ui/MergeItemUI.h"
#include "game/items/ui/MergeItemsInfoUI.h"
#include "game/items/ui/MergeItemsInventoryUI.h"
#include "game/items/ui/MergeItemsResultUI.h"
#include "game/items/ui/MergeItemsUI.h"
#include "game/items/ui/MergeStatsUI.h"
#include "game/items/ui/PanelUI.h"
#include "game/items/ui/RarityTitleUI.h"
#include "game/items/ui/RecyclingUI.h"
#include "game/items/ui/TokenHolder.h"
#include "game/items/ui/TwoStateView.h"
#include "game/ui/shell/ActivateView.h"

namespace varnok {

using engine::CheckContext;
using engine::Describe;

namespace {

// The widgets here are shared by several screens. Each key is a plain string separate from the
// member beside it: renaming the member leaves the key alone, while changing the key breaks the
// templates that use it.
void DescribeWidgets() {
  // ItemInfoUI holds two of these and switches both with the same below-top-level flag, one for
  // the upgrade button and one for the max-level button.
  Describe<TwoStateView>("TwoStateView")
      .Base<engine::Component>()
      .Field("_firstStateView", &TwoStateView::_firstStateView)
      .Field("_secondStateView", &TwoStateView::_secondStateView)
      .Field("_isFirstState", &TwoStateView::_isFirstState);
  // The details popup passes the item's rarity id to each title in its list, so a template can
  // hold several of these side by side.
  Describe<RarityTitleUI>("RarityTitleUI")
      .Base<engine::Component>()
      .Field("_gameObject", &RarityTitleUI::_gameObject)
      .Field("_rarity", &RarityTitleUI::_rarity);
  // Some keys here start with a capital and others do not. They follow the members' spelling
  // exactly, and a new key should match its member in the same way.
  Describe<HeroIcon>("HeroIcon")
      .Base<engine::Component>()
      .Field("Select", &HeroIcon::Select)
      .Field("NotOpen", &HeroIcon::NotOpen)
      .Field("Locked", &HeroIcon::Locked)
      .Field("Title", &HeroIcon::Title)
      .Field("Icon", &HeroIcon::Icon)
      .Field("TokenProgressGO", &HeroIcon::TokenProgressGO)
      .Field("TokenProgressValue", &HeroIcon::TokenProgressValue)
      .Field("TokenProgressText", &HeroIcon::TokenProgressText)
      .Field("TutorialButton", &HeroIcon::TutorialButton)
      .Field("notificationIcon", &HeroIcon::notificationIcon);
  Describe<Items_HeroPerkIcon>("Items_HeroPerkIcon")
      .Base<engine::Component>()
      .Field("Icon", &Items_HeroPerkIcon::Icon)
      .Field("Info", &Items_HeroPerkIcon::Info);
  // This one derives from UIComponent, the base the popups use, and not from the plain Component
  // of its neighbours.
  Describe<InventoryDescriptionUI>("InventoryDescriptionUI")
      .Base<UIComponent>()
      .Field("leftGO", &InventoryDescriptionUI::leftGO)
      .Field("middleGO", &InventoryDescriptionUI::middleGO)
      .Field("rightGO", &InventoryDescriptionUI::rightGO)
      .Field("titleTexts", &InventoryDescriptionUI::titleTexts)
      .Field("descTexts", &InventoryDescriptionUI::descTexts)
      .Field("rectTransform", &InventoryDescriptionUI::rectTransform);
  // Only the node references are described. The item, the display flags and the token subscription
  // are private run-time state that Setup and the icon itself manage, and a member pointer to them
  // could not be formed here. Two keys say little about their use: levelUpIcon is the can-upgrade
  // mark and isFreeSlotGO the better-than-equipped mark.
  Describe<ItemIcon>("ItemIcon")
      .Base<engine::Component>()
      .Field("itemIcon", &ItemIcon::itemIcon)
      .Field("slotIcon", &ItemIcon::slotIcon)
      .Field("border", &ItemIcon::border)
      .Field("title", &ItemIcon::title)
      .Field("levelUpIcon", &ItemIcon::levelUpIcon)
      .Field("isFreeSlotGO", &ItemIcon::isFreeSlotGO)
      .Field("_tutorialButton", &ItemIcon::_tutorialButton);
  // The base is ActivateView, which is described outside this group.
  Describe<PanelUI>("PanelUI")
      .Base<ActivateView>()
      .Field("_text", &PanelUI::_text)
      .Field("_textPrefix", &PanelUI::_textPrefix);
  // Adds only the icon; the text and its prefix come from the PanelUI description through Base, so
  // they are not repeated.
  Describe<PanelWithIconUI>("PanelWithIconUI").Base<PanelUI>().Field("_icon", &PanelWithIconUI::_icon);
}

// Covers the items page with its equipment slots, inventory grid, totals, hero part and token
// counters.
void DescribeItemsPage() {
  // iconHolder is the only reference a slot must have; slotType and backIcon carry no such mark.
  Describe<ItemEquipSlot>("ItemEquipSlot")
      .Base<engine::Component>()
      .Field("slotType", &ItemEquipSlot::slotType)
      .Field("backIcon", &ItemEquipSlot::backIcon)
      .Field("iconHolder", &ItemEquipSlot::iconHolder).Required();
  // A cell template is required, and the grid minimum must be at least 1, so a template giving 0
  // is out of range.
  Describe<ItemsInventoryUI>("ItemsInventoryUI")
      .Base<engine::Component>()
      .Field("equipSlots", &ItemsInventoryUI::equipSlots)
      .Field("itemsHolder", &ItemsInventoryUI::itemsHolder)
      .Field("itemIconTemplate", &ItemsInventoryUI::itemIconTemplate).Required()
      .Field("minGridSize", &ItemsInventoryUI::minGridSize).Min(1);
  Describe<ItemTotalStat>("ItemTotalStat").Base<engine::Component>().Field("txtValue", &ItemTotalStat::txtValue);
  // The page has two pairs of stat references, statAttack with statHP and statAttack2 with
  // statHP2. They are separate keys, and filling one pair does not fill the other.
  Describe<ItemsUI>("ItemsUI")
      .Base<engine::Component>()
      .Field("itemsInventoryUI", &ItemsUI::itemsInventoryUI)
      .Field("statHolder", &ItemsUI::statHolder)
      .Field("statAttack", &ItemsUI::statAttack)
      .Field("statHP", &ItemsUI::statHP)
      .Field("statAttack2", &ItemsUI::statAttack2)
      .Field("statHP2", &ItemsUI::statHP2)
      .Field("heroHolder", &ItemsUI::heroHolder)
      .Field("heroTitle", &ItemsUI::heroTitle)
      .Field("heroPerkHolder", &ItemsUI::heroPerkHolder)
      .Field("heroPerkIconTemplate", &ItemsUI::heroPerkIconTemplate)
      .Field("contentRectTransform", &ItemsUI::contentRectTransform)
      .Field("mergeButton", &ItemsUI::mergeButton);
  // One counter. TokenHolder below refers to its template through itemTemplate, which is required
  // there.
  Describe<TokenHolderItem>("TokenHolderItem")
      .Base<engine::Component>()
      .Field("text", &TokenHolderItem::text)
      .Field("icon", &TokenHolderItem::icon)
      .Field("uiPoint", &TokenHolderItem::uiPoint);
  // Both the counter template and the grid are required; the check that follows goes further and
  // inspects the grid itself.
  Describe<TokenHolder>("TokenHolder")
      .Base<engine::Component>()
      .Field("itemTemplate", &TokenHolder::itemTemplate).Required()
      .Field("holder", &TokenHolder::holder)
      .Field("_gridLayoutGroup", &TokenHolder::_gridLayoutGroup).Required()
      .Field("tokens", &TokenHolder::tokens);
  // The counters' directions come from the grid's columns: a grid without a fixed column
  // count has none to give.
  engine::SetTemplateCheck<TokenHolder>([](const engine::Json& component, const engine::Json& root, CheckContext& ctx) {
    // An absent or null reference ends the check quietly, because the Required mark on the field
    // already covers it and a second error would only repeat the first.
    auto grid = component.find("_gridLayoutGroup");
    if (grid == component.end() || grid->is_null()) return;
    // The reference is resolved against the root of the whole template, since the grid may sit on
    // another node than the TokenHolder.
    const engine::Json* json = engine::FindTemplateComponent<engine::GridLayoutGroup>(root, *grid);
    if (json == nullptr) {
      // The reference is set but leads to no GridLayoutGroup. The error names the field and quotes
      // the reference as written, and the return keeps the null pointer from being read below.
      ctx.Error("/_gridLayoutGroup", "a node with a GridLayoutGroup", grid->dump());
      return;
    }
    // A grid that leaves the constraint out is read as Flexible and therefore reported, just like
    // one that states Flexible. Only FixedColumnCount passes.
    if (json->value("constraint", std::string("Flexible")) != "FixedColumnCount")
      ctx.Error("/_gridLayoutGroup", "a grid with a FixedColumnCount constraint (at least one column)",
                json->value("constraint", std::string("Flexible")));
  });
}

// Covers the details popup, its three kinds of panel and the recycle popup.
void DescribeDetails() {
  // The value format is template data with +{0} as its initial value. A replacement needs the {0}
  // placeholder, or the stat's number does not appear.
  Describe<ItemStatPanelUI>("ItemStatPanelUI")
      .Base<engine::Component>()
      .Field("_icon", &ItemStatPanelUI::_icon)
      .Field("_titleText", &ItemStatPanelUI::_titleText)
      .Field("_valueText", &ItemStatPanelUI::_valueText)
      .Field("_valueStringFormat", &ItemStatPanelUI::_valueStringFormat);
  // The three colours are turned into colour codes for the description text, while the backgrounds
  // take the colour of the unlocking rarity at run time. A background colour set in the template
  // is therefore overwritten whenever the panel is filled.
  Describe<ItemPerkPanelUI>("ItemPerkPanelUI")
      .Base<engine::Component>()
      .Field("_unlockIconGO", &ItemPerkPanelUI::_unlockIconGO)
      .Field("_lockIconGO", &ItemPerkPanelUI::_lockIconGO)
      .Field("_backgrounds", &ItemPerkPanelUI::_backgrounds)
      .Field("_descriptionText", &ItemPerkPanelUI::_descriptionText)
      .Field("_lockColor", &ItemPerkPanelUI::_lockColor)
      .Field("_unlockColor", &ItemPerkPanelUI::_unlockColor)
      .Field("_valueUnlockColor", &ItemPerkPanelUI::_valueUnlockColor);
  // The chosen colour goes to both the number and the description, so these two fields decide the
  // whole active or disabled look.
  Describe<ItemPerkSetPanelUI>("ItemPerkSetPanelUI")
      .Base<engine::Component>()
      .Field("_numText", &ItemPerkSetPanelUI::_numText)
      .Field("_descriptionText", &ItemPerkSetPanelUI::_descriptionText)
      .Field("_activeColor", &ItemPerkSetPanelUI::_activeColor)
      .Field("_disableColor", &ItemPerkSetPanelUI::_disableColor);
  // None of these fields is marked Required: the popup tests its references before use and logs a
  // panel template it cannot create. The two warning texts can be set from a template, but the
  // upgrade button's caption comes from the constant kUpgradeText and has no key. The shown item
  // is private state set by Show and is not described.
  Describe<ItemInfoUI>("ItemInfoUI")
      .Base<UIComponent>()
      .Field("icon", &ItemInfoUI::icon)
      .Field("title", &ItemInfoUI::title)
      .Field("level", &ItemInfoUI::level)
      .Field("upgradeCost", &ItemInfoUI::upgradeCost)
      .Field("_rarityTitles", &ItemInfoUI::_rarityTitles)
      .Field("recyclingButton", &ItemInfoUI::recyclingButton)
      .Field("equipButton", &ItemInfoUI::equipButton)
      .Field("unequipButton", &ItemInfoUI::unequipButton)
      .Field("upgradeButton", &ItemInfoUI::upgradeButton)
      .Field("maxLevelButton", &ItemInfoUI::maxLevelButton)
      .Field("closeButton", &ItemInfoUI::closeButton)
      .Field("_upgradeButtonView", &ItemInfoUI::_upgradeButtonView)
      .Field("_maxLevelButtonView", &ItemInfoUI::_maxLevelButtonView)
      .Field("_flyTextTemplate", &ItemInfoUI::_flyTextTemplate)
      .Field("_maxLevelReachedText", &ItemInfoUI::_maxLevelReachedText)
      .Field("_notEnoughText", &ItemInfoUI::_notEnoughText)
      .Field("upgradeButtonText", &ItemInfoUI::upgradeButtonText)
      .Field("_itemStatPanelUI", &ItemInfoUI::_itemStatPanelUI)
      .Field("_perksHolder", &ItemInfoUI::_perksHolder)
      .Field("_perkPanelTemplate", &ItemInfoUI::_perkPanelTemplate)
      .Field("setGO", &ItemInfoUI::setGO)
      .Field("setTitle", &ItemInfoUI::setTitle)
      .Field("_setPerksHolder", &ItemInfoUI::_setPerksHolder)
      .Field("_setPerkPanelTemplate", &ItemInfoUI::_setPerkPanelTemplate);
  // The popup that ItemInfoUI opens for its current item. Like the details popup it has
  // UIComponent as its base and marks none of its fields as Required.
  Describe<RecyclingUI>("RecyclingUI")
      .Base<UIComponent>()
      .Field("beforeRecyclingIcon", &RecyclingUI::beforeRecyclingIcon)
      .Field("afterRecyclingIcon", &RecyclingUI::afterRecyclingIcon)
      .Field("gemsPanel", &RecyclingUI::gemsPanel)
      .Field("materialPanel", &RecyclingUI::materialPanel)
      .Field("recycleButton", &RecyclingUI::recycleButton)
      .Field("closeButton", &RecyclingUI::closeButton);
}

// Covers the merge screen, its item cells, its inventory and the two result popups.
void DescribeMerge() {
  Describe<MainMergeItemUI>("MainMergeItemUI")
      .Base<engine::Component>()
      .Field("_itemIcon", &MainMergeItemUI::_itemIcon)
      .Field("_border", &MainMergeItemUI::_border)
      .Field("_title", &MainMergeItemUI::_title)
      .Field("_backgroundGO", &MainMergeItemUI::_backgroundGO)
      .Field("_foregroundGO", &MainMergeItemUI::_foregroundGO)
      .Field("_lockGO", &MainMergeItemUI::_lockGO);
  // Unlike MainMergeItemUI above, this cell also has a button and the selected, equipped and
  // notification marks.
  Describe<MergeItemUI>("MergeItemUI")
      .Base<engine::Component>()
      .Field("_itemIcon", &MergeItemUI::_itemIcon)
      .Field("_border", &MergeItemUI::_border)
      .Field("_lockGO", &MergeItemUI::_lockGO)
      .Field("_selectedGO", &MergeItemUI::_selectedGO)
      .Field("_title", &MergeItemUI::_title)
      .Field("_notification", &MergeItemUI::_notification)
      .Field("_button", &MergeItemUI::_button)
      .Field("_equipGO", &MergeItemUI::_equipGO);
  // The three timing fields accept zero but no negative value. The from and to texts come in
  // pairs, one for the maximum level and one for the stat, each pair with its own holder and
  // bounce list.
  Describe<MergeStatsUI>("MergeStatsUI")
      .Base<engine::Component>()
      .Field("_fromMaxLevel", &MergeStatsUI::_fromMaxLevel)
      .Field("_toMaxLevel", &MergeStatsUI::_toMaxLevel)
      .Field("_levelHolder", &MergeStatsUI::_levelHolder)
      .Field("_levelBounceObjects", &MergeStatsUI::_levelBounceObjects)
      .Field("_statTitleText", &MergeStatsUI::_statTitleText)
      .Field("_fromStatValueText", &MergeStatsUI::_fromStatValueText)
      .Field("_toStatValueText", &MergeStatsUI::_toStatValueText)
      .Field("_statHolder", &MergeStatsUI::_statHolder)
      .Field("_statBounceObjects", &MergeStatsUI::_statBounceObjects)
      .Field("_showRowDelay", &MergeStatsUI::_showRowDelay).Min(0)
      .Field("_animateCountTime", &MergeStatsUI::_animateCountTime).Min(0)
      .Field("_endAnimDelay", &MergeStatsUI::_endAnimDelay).Min(0);
  // The two object lists are separate keys, so a node that belongs in both has to be listed in
  // both.
  Describe<MergeItemsInfoUI>("MergeItemsInfoUI")
      .Base<engine::Component>()
      .Field("_fromIcons", &MergeItemsInfoUI::_fromIcons)
      .Field("_toIcon", &MergeItemsInfoUI::_toIcon)
      .Field("_statsUI", &MergeItemsInfoUI::_statsUI)
      .Field("_showOnlySelectedItemObjects", &MergeItemsInfoUI::_showOnlySelectedItemObjects)
      .Field("_showNotSelectedItemObjects", &MergeItemsInfoUI::_showNotSelectedItemObjects);
  // The holder and the item cell template must be present, while the empty cell template may be
  // left out. As in ItemsInventoryUI, the grid minimum starts at 1.
  Describe<MergeItemsInventoryUI>("MergeItemsInventoryUI")
      .Base<engine::Component>()
      .Field("_itemsHolder", &MergeItemsInventoryUI::_itemsHolder).Required()
      .Field("_itemTemplate", &MergeItemsInventoryUI::_itemTemplate).Required()
      .Field("_emptyItemTemplate", &MergeItemsInventoryUI::_emptyItemTemplate)
      .Field("minGridSize", &MergeItemsInventoryUI::minGridSize).Min(1);
  // The merge screen refers to the info and inventory parts described above; their own limits,
  // such as the required cell template, are stated with those parts and not repeated here.
  Describe<MergeItemsUI>("MergeItemsUI")
      .Base<UIComponent>()
      .Field("_mergeItemsInfoUI", &MergeItemsUI::_mergeItemsInfoUI)
      .Field("_mergeItemsInventoryUI", &MergeItemsUI::_mergeItemsInventoryUI)
      .Field("_contentRectTransform", &MergeItemsUI::_contentRectTransform)
      .Field("_allMergeButtonView", &MergeItemsUI::_allMergeButtonView)
      .Field("_allMergeButton", &MergeItemsUI::_allMergeButton)
      .Field("_mergeButtonGO", &MergeItemsUI::_mergeButtonGO)
      .Field("closeButton", &MergeItemsUI::closeButton)
      // A merge of one item would make a better item out of nothing.
      .Field("_itemsForMerge", &MergeItemsUI::_itemsForMerge).Min(2)
      .Field("_mergeAllWarningText", &MergeItemsUI::_mergeAllWarningText)
      .Field("_flyTextTemplate", &MergeItemsUI::_flyTextTemplate);
  // The result popup for a single merge, with a stats part of the same MergeStatsUI kind that the
  // merge screen's info part uses.
  Describe<MergeItemsResultUI>("MergeItemsResultUI")
      .Base<UIComponent>()
      .Field("_mergeItemUI", &MergeItemsResultUI::_mergeItemUI)
      .Field("_bouncingItemUI", &MergeItemsResultUI::_bouncingItemUI)
      .Field("_statsUI", &MergeItemsResultUI::_statsUI)
      .Field("_tapToCloseButtonGO", &MergeItemsResultUI::_tapToCloseButtonGO)
      .Field("_tapCloseButton", &MergeItemsResultUI::_tapCloseButton);
  // This popup builds its items from a template under a parent node, so both are required; the
  // single-result popup above refers to item views already placed in it and requires none.
  Describe<AllMergeItemsResultUI>("AllMergeItemsResultUI")
      .Base<UIComponent>()
      .Field("_itemTemplate", &AllMergeItemsResultUI::_itemTemplate).Required()
      .Field("_itemParent", &AllMergeItemsResultUI::_itemParent).Required()
      .Field("_tapToCloseButtonGO", &AllMergeItemsResultUI::_tapToCloseButtonGO)
      .Field("_tapCloseButton", &AllMergeItemsResultUI::_tapCloseButton);
}

}  // namespace

// A new item screen type belongs in one of these four groups, since a type that is not described
// cannot be named by a template.
void RegisterItemScreenTypes() {
  DescribeWidgets();
  DescribeItemsPage();
  DescribeDetails();
  DescribeMerge();
}

}  // namespace varnok
