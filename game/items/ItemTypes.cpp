/*
 * Registers the layouts and load checks of the item, rarity, perk, set and upgrade types, and the
 * fields of the upgrade screens. RegisterItemTypes runs one function per area, and each chains
 * field names, member pointers, limits and checks onto Describe. Limits on a single value sit on
 * the field, while rules that span a list or several members sit in a Check, which reports the
 * path of the bad value. Lookup code elsewhere relies on these checks, above all on ids being
 * unique and entries not being null.
 */
#include "game/items/ItemTypes.h"

#include <fmt/format.h>

#include <set>
#include <string>

#include "engine/assets/EnumDescription.h"
#include "engine/assets/MathCodecs.h"
#include "engine/assets/TypeDescription.h"
#include "engine/templates/NodeRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Text.h"
#include "game/items/ItemContent.h"
#include "game/items/ItemPerkData.h"
#include "game/items/ItemRarityDataTypeCodec.h"
#include "game/items/StatUpgrade.h"
#include "game/items/StatUpgradeUnlocker.h"
#include "game/items/UIIngameStatUpgrades.h"
#include "game/items/UpgradeButtons.h"
#include "game/items/UpgradeData.h"
#include "game/items/UpgradeInfoUI.h"
#include "game/items/UpgradesUI.h"
#include "game/items/ui/ItemScreenTypes.h"

namespace varnok {

using engine::CheckContext;
using engine::Describe;

namespace {

// Unknown is what ItemInfo::StatType holds when nothing sets it, so this turns a stat that was
// never properly chosen into a load error instead of an item or upgrade that affects nothing
// recognisable.
void RejectUnknownStat(StatType type, const char* pointer, CheckContext& ctx) {
  if (!IsStatType(type)) ctx.Error(pointer, "a stat type other than Unknown", StatTypeName(type));
}

// Ids that must be unique within one list, reported at the repeat.
template <class List, class IdOf>
void RejectRepeatedIds(const List& list, const char* listPointer, IdOf idOf, CheckContext& ctx) {
  // Ids are compared as exact text, so case and spaces count.
  std::set<std::string> seen;
  for (size_t i = 0; i < list.size(); ++i) {
    // idOf may return null for an entry that has no id to compare, such as a null pointer in the
    // list; that entry is passed over here.
    const std::string* id = idOf(list[i]);
    // insert reports false in second when the id was already there. For ids a, b, a under "/Sets"
    // the error lands on "/Sets/2", and the first a is not reported.
    if (id != nullptr && !seen.insert(*id).second)
      ctx.Error(fmt::format("{}/{}", listPointer, i), "an id used once in the list", fmt::format("\"{}\" again", *id));
  }
}

// Describes the rarity side: the stats of a rarity, the rarity itself, the price rows, and the
// config that ties rarities to the one cost table they share.
void DescribeRarities() {
  Describe<StageStat>("StageStat")
      .Field("Type", &StageStat::Type).Required()
      .Field("start", &StageStat::start)
      .Field("end", &StageStat::end)
      .Field("icon", &StageStat::icon)
      .Field("title", &StageStat::title)
      .Check([](const StageStat& stat, CheckContext& ctx) { RejectUnknownStat(stat.Type, "/Type", ctx); });
  // Min(1) keeps a rarity from having no level at all; the config's own check below sets the upper
  // limit from the cost table.
  Describe<ItemRarityData>("ItemRarityData")
      .Field("Id", &ItemRarityData::Id).Required()
      .Field("Color", &ItemRarityData::Color)
      .Field("MaxLevel", &ItemRarityData::MaxLevel).Min(1)
      .Field("Stats", &ItemRarityData::Stats);
  // Gems and tokens may be 0 but not negative, since recycling adds these same amounts to the
  // wallet.
  Describe<RarityCost>("RarityCost")
      .Field("Id", &RarityCost::Id)
      .Field("Gems", &RarityCost::Gems).Min(0)
      .Field("TokensCount", &RarityCost::TokensCount).Min(0)
      .Field("Level", &RarityCost::Level);
  Describe<ItemRarityConfig>("ItemRarityConfig")
      .Field("RarityDatas", &ItemRarityConfig::RarityDatas)
      .Field("Costs", &ItemRarityConfig::Costs)
      .Check([](const ItemRarityConfig& config, CheckContext& ctx) {
        if (config.RarityDatas.empty()) ctx.Error("/RarityDatas", "at least one rarity", "an empty list");
        RejectRepeatedIds(config.RarityDatas, "/RarityDatas", [](const ItemRarityData& r) { return &r.Id; }, ctx);
        // Every level below a rarity's top needs its price: a shorter table would leave a
        // level that can be reached but never left.
        for (size_t i = 0; i < config.RarityDatas.size(); ++i) {
          // The cost table is shared, so each rarity is measured against its full length. With 3
          // prices a MaxLevel of 4 passes, as 3 + 1 is not below 4, while 5 is an error. An empty
          // table still allows MaxLevel 1.
          const ItemRarityData& rarity = config.RarityDatas[i];
          // The cast makes the comparison signed; left as size_t, a negative MaxLevel would
          // convert to a huge number.
          if (static_cast<int64_t>(config.Costs.size()) + 1 < rarity.MaxLevel)
            ctx.Error(fmt::format("/RarityDatas/{}/MaxLevel", i),
                      fmt::format("at most {} levels (the cost table has {} prices)", config.Costs.size() + 1,
                                  config.Costs.size()),
                      std::to_string(rarity.MaxLevel));
        }
      });
}

// Describes the perk data kinds, the ItemPerkInfo that wraps one of them, and the item sets that
// hand perks out by count.
void DescribePerks() {
  Describe<ItemPerkData>("ItemPerkData")
      .Field("Description", &ItemPerkData::Description)
      .Field("PlayCondition", &ItemPerkData::PlayCondition)
      .Field("PlayTrigger", &ItemPerkData::PlayTrigger);
  // Shared by both perk kinds that carry a StatDatas list. The path is fixed to that field name,
  // so a type using this check must register its list as "StatDatas". The error names the index,
  // so the third entry is reported at "/StatDatas/2/type".
  auto rejectUnknown = [](const std::vector<StatData>& list, CheckContext& ctx) {
    for (size_t i = 0; i < list.size(); ++i)
      if (!IsStatType(list[i].type))
        ctx.Error(fmt::format("/StatDatas/{}/type", i), "a stat type other than Unknown", StatTypeName(list[i].type));
  };
  // The check captures the lambda by value, so it holds no reference to a local of this function.
  Describe<StatsPerkData>("StatsPerkData")
      .Base<ItemPerkData>()
      .Field("StatDatas", &StatsPerkData::StatDatas)
      .Check([rejectUnknown](const StatsPerkData& data, CheckContext& ctx) { rejectUnknown(data.StatDatas, ctx); });
  // The chance is a fraction, not a percentage: one in four is written 0.25, and 25 is refused.
  Describe<ChanceStatPerkData>("ChanceStatPerkData")
      .Base<ItemPerkData>()
      .Field("chance", &ChanceStatPerkData::chance).Range(0, 1)
      .Field("StatDatas", &ChanceStatPerkData::StatDatas)
      .Check([rejectUnknown](const ChanceStatPerkData& data, CheckContext& ctx) { rejectUnknown(data.StatDatas, ctx); });
  // A trigger count below 1 is refused, so every regeneration takes at least one trigger. A
  // RegenPercent of 0 is accepted, but a negative one, which would turn healing into damage, is
  // not.
  Describe<RegenHpPerkData>("RegenHpPerkData")
      .Base<ItemPerkData>()
      .Field("TriggerCountPerRegen", &RegenHpPerkData::TriggerCountPerRegen).Min(1)
      .Field("RegenPercent", &RegenHpPerkData::RegenPercent).Min(0);
  Describe<ItemPerkInfo>("ItemPerkInfo")
      .Field("id", &ItemPerkInfo::id)
      .Field("PerkData", &ItemPerkInfo::PerkData).Required()
      .Check([](const ItemPerkInfo& info, CheckContext& ctx) {
        // Guards against a PerkData entry that is present but null.
        if (info.PerkData == nullptr) ctx.Error("/PerkData", "a perk", "null");
      });

  // A count of 0 is valid and makes GetPerks return that perk even for n = 0, with no item of the
  // set equipped.
  Describe<ItemSetInfo::Info>("ItemSetInfo.Info")
      .Field("count", &ItemSetInfo::Info::count).Min(0)
      .Field("perk", &ItemSetInfo::Info::perk).Required()
      .Check([](const ItemSetInfo::Info& info, CheckContext& ctx) {
        if (info.perk == nullptr) ctx.Error("/perk", "an item perk", "null");
      });
  // Perk1 to Perk6 are plain text beside the working list: GetPerks reads only Data, so editing a
  // text column does not change which perks a set gives.
  Describe<ItemSetInfo>("ItemSetInfo")
      .Field("Id", &ItemSetInfo::Id).Required()
      .Field("Title", &ItemSetInfo::Title)
      .Field("Data", &ItemSetInfo::Data)
      .Field("Perk1", &ItemSetInfo::Perk1)
      .Field("Perk2", &ItemSetInfo::Perk2)
      .Field("Perk3", &ItemSetInfo::Perk3)
      .Field("Perk4", &ItemSetInfo::Perk4)
      .Field("Perk5", &ItemSetInfo::Perk5)
      .Field("Perk6", &ItemSetInfo::Perk6);
  Describe<ItemSetsConfig>("ItemSetsConfig")
      .Field("Sets", &ItemSetsConfig::Sets)
      .Check([](const ItemSetsConfig& config, CheckContext& ctx) {
        // ItemSetsConfig's lookup stops at the first matching Id, so a second set with the same Id
        // could never be reached.
        RejectRepeatedIds(config.Sets, "/Sets", [](const ItemSetInfo& s) { return &s.Id; }, ctx);
      });
}

// Describes the slots, the item definitions with their list, the art of each slot, and
// ItemContent, the root that joins items, rarities and sets.
void DescribeItems() {
  // These names are part of the asset format and match ItemSlotName letter for letter, "accesory"
  // included. Respelling one here would make assets that use the old name fail to load.
  engine::DescribeEnum<ItemSlotType>("ItemSlotType", {{"weapon", ItemSlotType::weapon},
                                                      {"armor", ItemSlotType::armor},
                                                      {"accesory", ItemSlotType::accesory},
                                                      {"helmet", ItemSlotType::helmet},
                                                      {"backpack", ItemSlotType::backpack},
                                                      {"boots", ItemSlotType::boots}});
  // The rarity range is spelled twice, as typed values and as text, and the required fields
  // differ: RarityTypeStart is needed because new records take their rarity from it, while at the
  // top end the text RarityMax is the one that must be given.
  Describe<ItemInfo>("ItemInfo")
      .Field("Id", &ItemInfo::Id).Required()
      .Field("Title", &ItemInfo::Title)
      .Field("Icon", &ItemInfo::Icon)
      .Field("Slot", &ItemInfo::Slot).Required()
      .Field("RarityTypeStart", &ItemInfo::RarityTypeStart).Required()
      .Field("RarityTypeMax", &ItemInfo::RarityTypeMax)
      .Field("PerkRarityTypeStart", &ItemInfo::PerkRarityTypeStart)
      .Field("StatType", &ItemInfo::StatType).Required()
      .Field("SetID", &ItemInfo::SetID)
      .Field("Perks", &ItemInfo::Perks)
      .Field("RarityStart", &ItemInfo::RarityStart)
      .Field("RarityMax", &ItemInfo::RarityMax).Required()
      .Field("PerkRarityStart", &ItemInfo::PerkRarityStart)
      .Field("Perk1", &ItemInfo::Perk1)
      .Field("Perk2", &ItemInfo::Perk2)
      .Field("Perk3", &ItemInfo::Perk3)
      .Field("Perk4", &ItemInfo::Perk4)
      .Field("IconPath", &ItemInfo::IconPath)
      .Field("SlotName", &ItemInfo::SlotName)
      .Field("StatName", &ItemInfo::StatName)
      .Check([](const ItemInfo& info, CheckContext& ctx) {
        // Required() makes sure a StatType is given; this check also refuses one that is given as
        // Unknown.
        RejectUnknownStat(info.StatType, "/StatType", ctx);
        // Reports each null perk at its own index, so one load shows all the bad entries of the
        // list.
        for (size_t i = 0; i < info.Perks.size(); ++i)
          if (info.Perks[i] == nullptr) ctx.Error(fmt::format("/Perks/{}", i), "an item perk", "null");
      });
  Describe<ItemsConfig>("ItemsConfig")
      .Field("Items", &ItemsConfig::Items)
      .Check([](const ItemsConfig& config, CheckContext& ctx) {
        // Null entries are reported here, although the lookup map and the give-everything hook
        // also skip them.
        for (size_t i = 0; i < config.Items.size(); ++i)
          if (config.Items[i] == nullptr) ctx.Error(fmt::format("/Items/{}", i), "an item", "null");
        // Returning null for a null entry keeps it out of the repeat check, so it is reported
        // once, by the loop above. Unique ids matter because the lookup map in ItemsConfig keeps
        // only the first item of an Id, and saved records find their definition by that Id.
        RejectRepeatedIds(
            config.Items, "/Items", [](const std::shared_ptr<ItemInfo>& i) { return i ? &i->Id : nullptr; }, ctx);
      });
  // A negative spriteIndex is refused; the upper end is not checked here.
  Describe<ItemSlotData>("ItemSlotData")
      .Field("slot", &ItemSlotData::slot).Required()
      .Field("texture", &ItemSlotData::texture)
      .Field("back", &ItemSlotData::back)
      .Field("reward", &ItemSlotData::reward)
      .Field("spriteIndex", &ItemSlotData::spriteIndex).Min(0);
  // Items and rarities are required while sets may be left out, so code that reads ItemSetsConfig
  // has to expect it to be missing. Rules that span the parts are left to ItemContent::Check.
  Describe<ItemContent>("ItemContent")
      .Field("ItemsConfig", &ItemContent::ItemsConfig).Required()
      .Field("ItemRarityConfig", &ItemContent::ItemRarityConfig).Required()
      .Field("ItemSetsConfig", &ItemContent::ItemSetsConfig)
      .Field("itemSlotData", &ItemContent::itemSlotData)
      .Check([](const ItemContent& content, CheckContext& ctx) { content.Check(ctx); });
}

// Describes one upgrade row, the list that wraps the rows, and the config whose check makes sure
// the upgrade buttons find theirs.
void DescribeUpgrades() {
  // The name is more than a label: ProxyUpgrades looks up both bought levels by it, so renaming a
  // row cuts it off from the levels players have already saved. The text shown to players is the
  // separate displayName.
  Describe<UpgradeData>("UpgradeData")
      .Field("name", &UpgradeData::name).Required()
      .Field("_statType", &UpgradeData::_statType).Required()
      .Field("displayName", &UpgradeData::displayName)
      .Field("description", &UpgradeData::description)
      .Field("_isUnlockedOnStart", &UpgradeData::_isUnlockedOnStart)
      .Field("_ignoreUnlockForUsing", &UpgradeData::_ignoreUnlockForUsing)
      // Negative price terms would make prices fall below zero and pay the buyer.
      .Field("coreCurrencyCostBase", &UpgradeData::coreCurrencyCostBase).Min(0)
      .Field("coreCurrencyCostStep", &UpgradeData::coreCurrencyCostStep).Min(0)
      .Field("coreCurrencyCostMult", &UpgradeData::coreCurrencyCostMult).Min(0)
      .Field("metaCurrencyCostBase", &UpgradeData::metaCurrencyCostBase).Min(0)
      .Field("metaCurrencyCostStep", &UpgradeData::metaCurrencyCostStep).Min(0)
      .Field("metaCurrencyCostMult", &UpgradeData::metaCurrencyCostMult).Min(0)
      .Field("valueBase", &UpgradeData::valueBase)
      .Field("valueStepMult", &UpgradeData::valueStepMult)
      .Field("valueStep", &UpgradeData::valueStep)
      // 0 means no cap; a negative cap would silently mean none as well.
      .Field("valueMax", &UpgradeData::valueMax).Min(0)
      .Field("icon", &UpgradeData::icon)
      .Field("formatStr", &UpgradeData::formatStr)
      .Field("displayMod", &UpgradeData::displayMod)
      .Check([](const UpgradeData& row, CheckContext& ctx) {
        RejectUnknownStat(row._statType, "/_statType", ctx);
      });
  // This one-field wrapper is why the error paths below read "/Upgrades/upgradeData" and not just
  // "/Upgrades".
  Describe<UpgradesList>("UpgradesList").Field("upgradeData", &UpgradesList::upgradeData);
  // Beyond unique names, the check walks kUpgradeButtons and looks up a row by each slot's stat
  // type. It reports every stat without a row, so adding a button also means adding its row to the
  // config.
  Describe<UpgradesConfig>("UpgradesConfig")
      .Field("Upgrades", &UpgradesConfig::Upgrades)
      .Check([](const UpgradesConfig& config, CheckContext& ctx) {
        // Two rows with one name would share a single stored level, so buying one would raise the
        // other as well.
        RejectRepeatedIds(config.Upgrades.upgradeData, "/Upgrades/upgradeData",
                          [](const UpgradeData& row) { return &row.name; }, ctx);
        // Each button and the hero's stat rebuild need the row of their stat.
        for (const UpgradeButtonSlot& slot : kUpgradeButtons)
          if (config.Upgrades[slot.type] == nullptr)
            ctx.Error("/Upgrades/upgradeData", fmt::format("a row for {}", StatTypeName(slot.type)), "none");
      });
}

// Describes the components of the upgrade screens. The quoted names are what templates write, so a
// C++ member can be renamed freely as long as its string stays the same.
void DescribeScreens() {
  Describe<StatUpgrade>("StatUpgrade")
      .Base<engine::Component>()
      .Field("upgradeGO", &StatUpgrade::upgradeGO)
      .Field("lockGO", &StatUpgrade::lockGO)
      .Field("statValueText", &StatUpgrade::statValueText)
      .Field("statDeltaText", &StatUpgrade::statDeltaText)
      .Field("titleText", &StatUpgrade::titleText)
      .Field("upgradeCostText", &StatUpgrade::upgradeCostText)
      .Field("icon", &StatUpgrade::icon)
      .Field("upgradeButton", &StatUpgrade::upgradeButton)
      .Field("buttonGrayGO", &StatUpgrade::buttonGrayGO)
      .Field("_tutorialHand", &StatUpgrade::_tutorialHand)
      .Field("infoButton", &StatUpgrade::infoButton)
      .Field("lockUnlockButtonByTutorial", &StatUpgrade::lockUnlockButtonByTutorial)
      .Field("lockUpgradeButtonByTutorial", &StatUpgrade::lockUpgradeButtonByTutorial);
  // Each unlocker can point to a previous one through prevUnlocker, so templates can link them in
  // a chain. An unlockCount of 0 is allowed.
  Describe<StatUpgradeUnlocker>("StatUpgradeUnlocker")
      .Base<engine::Component>()
      .Field("unlockList", &StatUpgradeUnlocker::unlockList)
      .Field("prevUnlocker", &StatUpgradeUnlocker::prevUnlocker)
      .Field("unlockCount", &StatUpgradeUnlocker::unlockCount).Min(0)
      .Field("checkList", &StatUpgradeUnlocker::checkList)
      .Field("unlockValueImage", &StatUpgradeUnlocker::unlockValueImage)
      .Field("unlockValueText", &StatUpgradeUnlocker::unlockValueText);
  // The seventeen upgrade fields are registered one by one, so a new upgrade needs its own member
  // and line here, and another in UIIngameStatUpgrades below.
  Describe<UpgradesUI>("UpgradesUI")
      .Base<UIComponent>()
      .Field("upgradeDamage", &UpgradesUI::upgradeDamage)
      .Field("upgradeSpeed", &UpgradesUI::upgradeSpeed)
      .Field("upgradeCrit", &UpgradesUI::upgradeCrit)
      .Field("upgradeCritMult", &UpgradesUI::upgradeCritMult)
      .Field("upgradeRange", &UpgradesUI::upgradeRange)
      .Field("upgradeRangeDamage", &UpgradesUI::upgradeRangeDamage)
      .Field("upgradeHP", &UpgradesUI::upgradeHP)
      .Field("upgradeHPRegen", &UpgradesUI::upgradeHPRegen)
      .Field("upgradeDefMult", &UpgradesUI::upgradeDefMult)
      .Field("upgradeDefAbs", &UpgradesUI::upgradeDefAbs)
      .Field("upgradeBonusCoin", &UpgradesUI::upgradeBonusCoin)
      .Field("upgradeBonusMeta", &UpgradesUI::upgradeBonusMeta)
      .Field("upgradeWaveCoin", &UpgradesUI::upgradeWaveCoin)
      .Field("upgradeWaveMeta", &UpgradesUI::upgradeWaveMeta)
      .Field("upgradeFreeAttackUpgrade", &UpgradesUI::upgradeFreeAttackUpgrade)
      .Field("upgradeFreeDefenseUpgrade", &UpgradesUI::upgradeFreeDefenseUpgrade)
      .Field("upgradeFreeEconomyUpgrade", &UpgradesUI::upgradeFreeEconomyUpgrade)
      .Field("fitter", &UpgradesUI::fitter)
      .Field("tabButtons", &UpgradesUI::tabButtons)
      .Field("tabPanels", &UpgradesUI::tabPanels)
      .Field("closeButton", &UpgradesUI::closeButton);
  // Carries the same seventeen upgrades as UpgradesUI, but every name has a leading underscore, so
  // template entries cannot be copied between the two unchanged. Its base is engine::Component,
  // not UIComponent.
  Describe<UIIngameStatUpgrades>("UIIngameStatUpgrades")
      .Base<engine::Component>()
      .Field("_upgradeDamage", &UIIngameStatUpgrades::_upgradeDamage)
      .Field("_upgradeSpeed", &UIIngameStatUpgrades::_upgradeSpeed)
      .Field("_upgradeCrit", &UIIngameStatUpgrades::_upgradeCrit)
      .Field("_upgradeCritMult", &UIIngameStatUpgrades::_upgradeCritMult)
      .Field("_upgradeRange", &UIIngameStatUpgrades::_upgradeRange)
      .Field("_upgradeRangeDamage", &UIIngameStatUpgrades::_upgradeRangeDamage)
      .Field("_upgradeHP", &UIIngameStatUpgrades::_upgradeHP)
      .Field("_upgradeHPRegen", &UIIngameStatUpgrades::_upgradeHPRegen)
      .Field("_upgradeDefMult", &UIIngameStatUpgrades::_upgradeDefMult)
      .Field("_upgradeDefAbs", &UIIngameStatUpgrades::_upgradeDefAbs)
      .Field("_upgradeBonusCoin", &UIIngameStatUpgrades::_upgradeBonusCoin)
      .Field("_upgradeBonusMeta", &UIIngameStatUpgrades::_upgradeBonusMeta)
      .Field("_upgradeWaveCoin", &UIIngameStatUpgrades::_upgradeWaveCoin)
      .Field("_upgradeWaveMeta", &UIIngameStatUpgrades::_upgradeWaveMeta)
      .Field("_upgradeFreeAttackUpgrade", &UIIngameStatUpgrades::_upgradeFreeAttackUpgrade)
      .Field("_upgradeFreeDefenseUpgrade", &UIIngameStatUpgrades::_upgradeFreeDefenseUpgrade)
      .Field("_upgradeFreeEconomyUpgrade", &UIIngameStatUpgrades::_upgradeFreeEconomyUpgrade);
  Describe<UpgradeInfoUI>("UpgradeInfoUI")
      .Base<UIComponent>()
      .Field("title", &UpgradeInfoUI::title)
      .Field("desc", &UpgradeInfoUI::desc)
      .Field("value", &UpgradeInfoUI::value)
      .Field("valueMax", &UpgradeInfoUI::valueMax)
      .Field("valueMaxGO", &UpgradeInfoUI::valueMaxGO)
      .Field("icon", &UpgradeInfoUI::icon)
      .Field("closeButton", &UpgradeInfoUI::closeButton);
}

}  // namespace

// The areas run from parts to wholes: rarities and perks come before ItemContent, which refers to
// both. Within each area, too, a type is described before the types here that hold or extend it.
void RegisterItemTypes() {
  DescribeRarities();
  DescribePerks();
  DescribeItems();
  DescribeUpgrades();
  DescribeScreens();
  RegisterItemScreenTypes();
}

}  // namespace varnok
