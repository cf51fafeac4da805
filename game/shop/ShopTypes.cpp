/*
 * Tells the asset system how the shop's data and components are laid out, and plugs the shop into
 * the lobby. The Describe calls pair members with the names assets use and add limits such as Min
 * and Required; where values depend on each other, a Check reports each problem with the path of
 * the entry. RegisterShopTypes runs the groups in turn, configuration first, and ends with the
 * lobby's functions. Those functions capture nothing and look up panels and the offers controller
 * when called, so no panel pointer is kept between calls.
 */
#include "game/shop/ShopTypes.h"

#include <fmt/format.h>

#include <set>
#include <string>

#include "engine/assets/MathCodecs.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/assets/TypeDescription.h"
#include "engine/templates/NodeRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/Condition.h"
#include "game/core/PurchaseAsset.h"
#include "game/items/ItemRarityDataTypeCodec.h"
#include "game/shop/chests/Shop_ChestParts.h"
#include "game/shop/chests/Shop_ChestSimple.h"
#include "game/shop/chests/Shop_ChestSuper.h"
#include "game/shop/chests/Shop_ChestSuperEpic.h"
#include "game/shop/chests/Shop_Chest_InfoPanel.h"
#include "game/shop/config/PurchaseSettings.h"
#include "game/shop/config/ShopConfig.h"
#include "game/shop/frame/ShopItemUI.h"
#include "game/shop/frame/ShopUI.h"
#include "game/shop/frame/Shop_MetaForAD.h"
#include "game/shop/offers/OfferButton.h"
#include "game/shop/offers/OfferNotification.h"
#include "game/shop/offers/OfferWindow.h"
#include "game/shop/offers/OffersController.h"
#include "game/shop/packs/Shop_BuyMeta.h"
#include "game/shop/packs/Shop_ChapterPack.h"
#include "game/shop/packs/Shop_StarterPack.h"
#include "game/ui/lobby/LobbyServices.h"
#include "game/ui/widgets/BouncingObject.h"

namespace varnok {

using engine::CheckContext;
using engine::Describe;

namespace {

// The crystals panel reads claim stages 0 and 1 of the current shop stage, and a crystal
// pack reads its own button at whichever stage the player is on: a table that lacks one
// of them would leave a button granting nothing, so loading refuses it.
void CheckCrystalTable(const ShopMetaForHardData& table, CheckContext& ctx) {
  // Must return here, because the code below calls front() on the stages, which is undefined for
  // an empty vector.
  if (table.stages.empty()) {
    ctx.Error("/stages", "at least one shop stage", "none");
    return;
  }
  // The first claim stage of the first shop stage sets the button count that the rest of the table
  // is measured against. If that shop stage has no claim stages the count is 0, which also keeps
  // the second front() from touching an empty vector.
  const size_t buttons = table.stages.front().GameStages.empty()
                             ? 0
                             : table.stages.front().GameStages.front().ButtonStages.size();
  // No return after this error: the loop still runs, so one load lists the other problems of the
  // table too. With a reference count of 0, each list that does have buttons is then reported as
  // differing.
  if (buttons == 0) ctx.Error("/stages/0/GameStages/0/ButtonStages", "at least one button (the crystals panel's)", "none");
  for (size_t s = 0; s < table.stages.size(); ++s) {
    const auto& claims = table.stages[s].GameStages;
    // A wrong number of claim stages does not end the pass either; the stages that are there still
    // get their buttons counted below.
    if (claims.size() != ShopConfig::kClaimStages)
      ctx.Error(fmt::format("/stages/{}/GameStages", s),
                "two claim stages (before and after the day's free claim)", fmt::format("{}", claims.size()));
    // Say the first list has 3 buttons and shop stage 1 has only 2 in its claim stage 0: the error
    // names /stages/1/GameStages/0/ButtonStages, expects 3 and found 2.
    for (size_t c = 0; c < claims.size(); ++c)
      if (claims[c].ButtonStages.size() != buttons)
        ctx.Error(fmt::format("/stages/{}/GameStages/{}/ButtonStages", s, c),
                  fmt::format("{} buttons, as every other claim stage", buttons),
                  fmt::format("{}", claims[c].ButtonStages.size()));
  }
}

// The table types are described from the inside out: a button, a claim stage's buttons, a shop
// stage's claim stages, then the whole table. The same inner-to-outer order holds for the offers,
// which come before the settings that list them.
void DescribeConfig() {
  Describe<ButtonData>("ButtonData")
      .Field("HardValue", &ButtonData::HardValue)
      .Field("MetaValue", &ButtonData::MetaValue).Min(0);
  Describe<ButtonStageData>("ButtonStageData").Field("ButtonStages", &ButtonStageData::ButtonStages);
  Describe<GameStageData>("GameStageData").Field("GameStages", &GameStageData::GameStages);
  // The check sits on the whole table because it compares lists across stages, which a limit on a
  // single field cannot do.
  Describe<ShopMetaForHardData>("ShopMetaForHardData")
      .Field("stages", &ShopMetaForHardData::stages)
      .Check(CheckCrystalTable);
  Describe<ShopConfig>("ShopConfig").Field("ShopMetaForHardData", &ShopConfig::ShopMetaForHardData);

  Describe<OfferData>("OfferData")
      .Field("Id", &OfferData::Id).Required()
      .Field("StartCondition", &OfferData::StartCondition)
      .Field("EndCondition", &OfferData::EndCondition)
      .Field("Duration", &OfferData::Duration)
      .Field("IsRepeat", &OfferData::IsRepeat)
      .Field("Asset", &OfferData::Asset)
      .Field("IconTexture", &OfferData::IconTexture)
      .Field("NotificationIconTexture", &OfferData::NotificationIconTexture)
      .Field("Title", &OfferData::Title)
      .Field("Description", &OfferData::Description)
      .Field("sUI", &OfferData::sUI)
      .Check([](const OfferData& data, CheckContext& ctx) {
        // Required asks for the field to be present; this refuses one that is present but empty,
        // since an empty id could not tell one offer's saved state from another's.
        if (data.Id.empty()) ctx.Error("/Id", "an offer id", "an empty text");
      });
  // The saved states name their offer by id: two definitions of one id would share a state.
  Describe<PurchaseSettings>("PurchaseSettings")
      .Field("MaxActiveOffers", &PurchaseSettings::MaxActiveOffers).Min(0)
      .Field("OfferDatas", &PurchaseSettings::OfferDatas)
      .Field("DefaultShopDatas", &PurchaseSettings::DefaultShopDatas)
      .Check([](const PurchaseSettings& settings, CheckContext& ctx) {
        // The set lives for one check, so ids are compared within a single settings asset and not
        // between two of them.
        std::set<std::string> ids;
        for (size_t i = 0; i < settings.OfferDatas.size(); ++i) {
          const auto& data = settings.OfferDatas[i];
          // The null test comes first because the next branch reads the offer's id. A null entry
          // is reported under its index and adds nothing to the set.
          if (data == nullptr) ctx.Error(fmt::format("/OfferDatas/{}", i), "an offer", "null");
          else if (!ids.insert(data->Id).second)
            ctx.Error(fmt::format("/OfferDatas/{}/Id", i), "an id no other offer has", data->Id);
        }
      });
}

// Lets chest types with a weighted `drop` table share one rule without a common base that holds
// the table. Each instance has the signature Check expects, so it is passed by name, as in
// CheckDrop<Shop_ChestSimple>. The parts chest has a check of its own, because its `drop` is a
// single reward record and not a table.
template <class Chest>
void CheckDrop(const Chest& chest, CheckContext& ctx) {
  ChestDrop::CheckTable(chest.drop, ctx);
}

// The chests form a small tree. Shop_Chest carries the info panel, Shop_KeyChest adds the advert
// and key buttons, and the simple, super and parts chests build on that. The super epic chest
// hangs directly on Shop_Chest, so it has no key or advert fields.
void DescribeChests() {
  // A weight of 0 is allowed for a single row; ChestDrop::CheckTable asks only that the sum is
  // above 0. Weights 0 and 5 pass, weights 0 and 0 do not.
  Describe<TChestDropData>("TChestDropData")
      .Field("rarity", &TChestDropData::rarity).Required()
      .Field("weight", &TChestDropData::weight).Min(0)
      .Field("iconColor", &TChestDropData::iconColor)
      .Field("title", &TChestDropData::title);
  Describe<Shop_Chest_InfoPanel_Line>("Shop_Chest_InfoPanel_Line")
      .Base<engine::Component>()
      .Field("title", &Shop_Chest_InfoPanel_Line::title)
      .Field("icon", &Shop_Chest_InfoPanel_Line::icon)
      .Field("percent", &Shop_Chest_InfoPanel_Line::percent);
  Describe<Shop_Chest_InfoPanel>("Shop_Chest_InfoPanel")
      .Base<engine::Component>()
      .Field("holder", &Shop_Chest_InfoPanel::holder)
      .Field("lineTemplate", &Shop_Chest_InfoPanel::lineTemplate)
      .Field("closeButton", &Shop_Chest_InfoPanel::closeButton);

  Describe<Shop_Chest>("Shop_Chest")
      .Base<engine::Component>()
      .Field("infoPanel", &Shop_Chest::infoPanel)
      .Field("buttonInfo", &Shop_Chest::buttonInfo);
  // The advert timer may be 0, but the open count starts at 1, so that opening a chest yields at
  // least one draw.
  Describe<Shop_KeyChest>("Shop_KeyChest")
      .Base<Shop_Chest>()
      .Field("timerAD", &Shop_KeyChest::timerAD).Min(0)
      .Field("openCount", &Shop_KeyChest::openCount).Min(1)
      .Field("buttonAD", &Shop_KeyChest::buttonAD)
      .Field("buttonKey", &Shop_KeyChest::buttonKey)
      .Field("buttonKeyText", &Shop_KeyChest::buttonKeyText)
      .Field("adRemainText", &Shop_KeyChest::adRemainText)
      .Field("buttonNotification", &Shop_KeyChest::buttonNotification)
      .Field("buttonNotificationText", &Shop_KeyChest::buttonNotificationText);
  Describe<Shop_ChestSimple>("Shop_ChestSimple")
      .Base<Shop_KeyChest>()
      .Field("drop", &Shop_ChestSimple::drop)
      .Check(CheckDrop<Shop_ChestSimple>);
  // The guarantee needs a period of at least 1 and a named rarity; its texts are optional. The
  // quoted names are the keys that assets are matched by, so the spelling "guaranted" has to stay
  // in step with the assets even if a member is renamed.
  Describe<Shop_ChestSuper>("Shop_ChestSuper")
      .Base<Shop_KeyChest>()
      .Field("drop", &Shop_ChestSuper::drop)
      .Field("guarantedPeriod", &Shop_ChestSuper::guarantedPeriod).Min(1)
      .Field("guarantedRarity", &Shop_ChestSuper::guarantedRarity).Required()
      .Field("guarantedText", &Shop_ChestSuper::guarantedText)
      .Field("guarantedStr", &Shop_ChestSuper::guarantedStr)
      .Check(CheckDrop<Shop_ChestSuper>);
  Describe<Shop_ChestParts>("Shop_ChestParts")
      .Base<Shop_KeyChest>()
      .Field("drop", &Shop_ChestParts::drop).Required()
      .Check([](const Shop_ChestParts& chest, CheckContext& ctx) {
        // The record must be of the currency kind and must also name something in `data1`; failing
        // either one is enough for the error.
        if (chest.drop.type != RewardType::Currency || chest.drop.data1.empty())
          ctx.Error("/drop", "a currency record naming a random currency", chest.drop.data1);
        // Tested apart from the kind, so a record wrong in both ways yields two errors in one
        // load. A count of 0 or less is refused.
        if (chest.drop.count < 1) ctx.Error("/drop/count", "at least one draw per chest", fmt::format("{}", chest.drop.count));
      });
  // Describes two buttons, each with its own number of opens and cost, and two guarantees, each
  // with its own period and rarity. Both rarities are required, and the opens and periods start at
  // 1.
  Describe<Shop_ChestSuperEpic>("Shop_ChestSuperEpic")
      .Base<Shop_Chest>()
      .Field("drop", &Shop_ChestSuperEpic::drop)
      .Field("button1opens", &Shop_ChestSuperEpic::button1opens).Min(1)
      .Field("button1openCost", &Shop_ChestSuperEpic::button1openCost)
      .Field("button2opens", &Shop_ChestSuperEpic::button2opens).Min(1)
      .Field("button2openCost", &Shop_ChestSuperEpic::button2openCost)
      .Field("guarantedPeriod1", &Shop_ChestSuperEpic::guarantedPeriod1).Min(1)
      .Field("guarantedRarity1", &Shop_ChestSuperEpic::guarantedRarity1).Required()
      .Field("guarantedPeriod2", &Shop_ChestSuperEpic::guarantedPeriod2).Min(1)
      .Field("guarantedRarity2", &Shop_ChestSuperEpic::guarantedRarity2).Required()
      .Field("button1", &Shop_ChestSuperEpic::button1)
      .Field("button1Text", &Shop_ChestSuperEpic::button1Text)
      .Field("button2", &Shop_ChestSuperEpic::button2)
      .Field("button2Text", &Shop_ChestSuperEpic::button2Text)
      .Field("guarantedText1", &Shop_ChestSuperEpic::guarantedText1)
      .Field("guarantedText2", &Shop_ChestSuperEpic::guarantedText2)
      .Field("guaranted1Str", &Shop_ChestSuperEpic::guaranted1Str)
      .Field("guaranted2Str", &Shop_ChestSuperEpic::guaranted2Str)
      .Check(CheckDrop<Shop_ChestSuperEpic>);
}

// ConditionVisibleCheck is plain data without a component base: it pairs a condition with the
// objects it governs, and ShopUI takes such entries in `conditionVisibility`.
void DescribeFrame() {
  Describe<ConditionVisibleCheck>("ConditionVisibleCheck")
      .Field("condition", &ConditionVisibleCheck::condition)
      .Field("objects", &ConditionVisibleCheck::objects);
  Describe<ShopUI>("ShopUI")
      .Base<engine::Component>()
      .Field("parent", &ShopUI::parent)
      .Field("itemTemplate", &ShopUI::itemTemplate)
      .Field("conditionVisibility", &ShopUI::conditionVisibility);
  // A `timerAD` of 0 is accepted here, as it is for the key chests; a negative one is not.
  Describe<Shop_MetaForAD>("Shop_MetaForAD")
      .Base<engine::Component>()
      .Field("timerAD", &Shop_MetaForAD::timerAD).Min(0)
      .Field("crystallGain", &Shop_MetaForAD::crystallGain)
      .Field("timerText", &Shop_MetaForAD::timerText)
      .Field("freeGO", &Shop_MetaForAD::freeGO)
      .Field("buttonAD", &Shop_MetaForAD::buttonAD)
      .Field("buttonFree", &Shop_MetaForAD::buttonFree);
}

void DescribeOffers() {
  Describe<ShopItemUI>("ShopItemUI")
      .Base<ActivateView>()
      .Field("icon", &ShopItemUI::icon)
      .Field("title", &ShopItemUI::title)
      .Field("description", &ShopItemUI::description)
      .Field("buyButton", &ShopItemUI::buyButton);
  // Has no fields to fill, but still needs a description so that a template can carry the
  // component.
  Describe<OffersController>("OffersController").Base<engine::Component>();
  // The window is a UIComponent, a screen fetched through the UI root, while the item, the
  // notification and the button around it derive from ActivateView.
  Describe<OfferWindow>("OfferWindow")
      .Base<UIComponent>()
      .Field("icon", &OfferWindow::icon)
      .Field("title", &OfferWindow::title)
      .Field("description", &OfferWindow::description)
      .Field("buyButton", &OfferWindow::buyButton)
      .Field("closeButton", &OfferWindow::closeButton);
  Describe<OfferNotification>("OfferNotification")
      .Base<ActivateView>()
      .Field("icon", &OfferNotification::icon)
      .Field("button", &OfferNotification::button)
      .Field("bouncing", &OfferNotification::bouncing);
  // Unlike the notification, this button is tied to one offer by its template, so `offerData` must
  // be given.
  Describe<OfferButton>("OfferButton")
      .Base<ActivateView>()
      .Field("offerData", &OfferButton::offerData).Required()
      .Field("button", &OfferButton::button)
      .Field("bouncing", &OfferButton::bouncing);
}

void DescribePacks() {
  // The index counts from 0, so a negative value is refused while the asset loads.
  Describe<Shop_BuyMeta>("Shop_BuyMeta")
      .Base<engine::Component>()
      .Field("dataIndex", &Shop_BuyMeta::dataIndex).Min(0)
      .Field("count", &Shop_BuyMeta::count);
  // The product is required, since without it the pack would have nothing to sell; the crystal
  // amount may be 0.
  Describe<Shop_StarterPack>("Shop_StarterPack")
      .Base<engine::Component>()
      .Field("product", &Shop_StarterPack::product).Required()
      .Field("metaValue", &Shop_StarterPack::metaValue).Min(0)
      .Field("buyButton", &Shop_StarterPack::buyButton);
  // Plain data, listed in the `packs` of Shop_ChapterPack; each entry brings its own condition and
  // reward. Pages are separate components, made from `pageTemplate`.
  Describe<ChapterPack>("ChapterPack")
      .Field("title", &ChapterPack::title)
      .Field("back", &ChapterPack::back)
      .Field("reward", &ChapterPack::reward)
      .Field("condition", &ChapterPack::condition);
  Describe<Shop_ChapterPack_Page>("Shop_ChapterPack_Page")
      .Base<engine::Component>()
      .Field("title", &Shop_ChapterPack_Page::title)
      .Field("holder", &Shop_ChapterPack_Page::holder)
      .Field("button", &Shop_ChapterPack_Page::button)
      .Field("back", &Shop_ChapterPack_Page::back);
  // A switch time of 0 is allowed, but a negative one is not.
  Describe<Shop_ChapterPack>("Shop_ChapterPack")
      .Base<engine::Component>()
      .Field("packs", &Shop_ChapterPack::packs)
      .Field("tabOffset", &Shop_ChapterPack::tabOffset)
      .Field("tabSwitchTime", &Shop_ChapterPack::tabSwitchTime).Min(0)
      .Field("buttonPrev", &Shop_ChapterPack::buttonPrev)
      .Field("buttonNext", &Shop_ChapterPack::buttonNext)
      .Field("pageTemplate", &Shop_ChapterPack::pageTemplate)
      .Field("iconTemplate", &Shop_ChapterPack::iconTemplate)
      .Field("pageHolder", &Shop_ChapterPack::pageHolder);
}

// Searches the current scene anew on each call, so the pointers should be used at once and not
// stored. Without an engine the list is empty and the loops over it do nothing.
template <class T>
std::vector<T*> Live() {
  engine::Engine* current = engine::Engine::Current();
  return current ? current->scene().FindObjectsOfType<T>(true) : std::vector<T*>{};
}

// The lobby reaches the shop and the offers through its seams.
void InstallLobbyServices() {
  // The functions are assigned, not added to a list, so a repeated registration replaces them and
  // the lobby still makes each call once.
  LobbyServices& lobby = LobbyServices::Current();
  lobby.UpdateShop = [] {
    // Panels are refreshed before the offer buttons. Both are looked up at the time of the call,
    // so ones created after registration are included.
    for (ShopUI* shop : Live<ShopUI>()) shop->UpdateContent();
    for (OfferButton* button : Live<OfferButton>()) button->UpdateView();
  };
  lobby.TryActivateOffers = [] { OffersController::Instance()->TryActivateOffers(); };
  lobby.TryShowActiveOffer = [] { OffersController::Instance()->TryShowActiveOffer(); };
  // The condition "any chapter pack available" asks the first live panel.
  ConditionContext::SetChapterPackProbe([]() -> std::optional<bool> {
    const std::vector<Shop_ChapterPack*> panels = Shop_ChapterPack::Instances();
    // No value means there is no panel to ask, which is kept apart from false, where a panel
    // exists but has no pack available.
    if (panels.empty()) return std::nullopt;
    return !panels.front()->AvailPacks().empty();
  });
}

}  // namespace

// The descriptions come first and the lobby's functions last, so by the time the lobby can call
// into the shop its types are described.
void RegisterShopTypes() {
  DescribeConfig();
  DescribeChests();
  DescribeFrame();
  DescribeOffers();
  DescribePacks();
  InstallLobbyServices();
}

}  // namespace varnok
