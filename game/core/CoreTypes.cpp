/*
 * Describes the game's plain data types, conditions, triggers and small components to the engine,
 * so that configuration and templates can fill them by name. RegisterCoreTypes runs the groups in
 * turn, and within a group a base is described before the types that name it in Base. Min and
 * Required state rules for a single field; the Check functions state what those cannot, such as
 * null members or cycles, and report the path inside the object, what was expected and what was
 * found. The quoted names are the stored keys, so renaming one breaks existing data even if the
 * C++ member keeps its name.
 */
#include "game/core/CoreTypes.h"

#include <string>

#include "engine/assets/EnumDescription.h"
#include "engine/assets/MathCodecs.h"
#include "engine/assets/TypeDescription.h"
#include "engine/templates/NodeRef.h"
#include "game/core/Billboard.h"
#include "game/core/CSVData.h"
#include "game/core/Condition.h"
#include "game/core/CurrencyConfig.h"
#include "game/core/CurrencyItemsData.h"
#include "game/core/CustomEffect.h"
#include "game/core/GUID_string.h"
#include "game/core/MinMaxValue.h"
#include "game/core/Polygon3D.h"
#include "game/core/PurchaseAsset.h"
#include "game/core/RewardData.h"
#include "game/core/Stats.h"
#include "game/core/TransformRotator.h"
#include "game/core/Trigger.h"
#include "game/core/ecs/EcsTypes.h"

namespace varnok {

using engine::CheckContext;
using engine::Describe;

namespace {

void DescribeStats() {
  // A new StatType needs an entry here before configuration can name it. Unknown is listed as
  // well, so its text can be read, and it is the check on StatData that turns it down.
  engine::DescribeEnum<StatType>("StatType", {{"Unknown", StatType::Unknown},
                                              {"MaxHp", StatType::MaxHp},
                                              {"RegenHp", StatType::RegenHp},
                                              {"BonusDamage", StatType::BonusDamage},
                                              {"BonusDamageMultiplier", StatType::BonusDamageMultiplier},
                                              {"DamageToBossMultiplier", StatType::DamageToBossMultiplier},
                                              {"AttackSpeed", StatType::AttackSpeed},
                                              {"ExpMultiplier", StatType::ExpMultiplier},
                                              {"MetaCurrencyMultiplier", StatType::MetaCurrencyMultiplier},
                                              {"CoreCurrencyMultiplier", StatType::CoreCurrencyMultiplier},
                                              {"CriticalDamageChance", StatType::CriticalDamageChance},
                                              {"CriticalDamageMultiplier", StatType::CriticalDamageMultiplier},
                                              {"Range", StatType::Range},
                                              {"RangeDamageMultiplier", StatType::RangeDamageMultiplier},
                                              {"DefenseMultiplier", StatType::DefenseMultiplier},
                                              {"DefenseFromNormalMultiplier", StatType::DefenseFromNormalMultiplier},
                                              {"DefenseFromBossMultiplier", StatType::DefenseFromBossMultiplier},
                                              {"AbsoluteDefense", StatType::AbsoluteDefense},
                                              {"WaveCoin", StatType::WaveCoin},
                                              {"WaveMeta", StatType::WaveMeta},
                                              {"KillNormalUnitChance", StatType::KillNormalUnitChance},
                                              {"FreeAttackUpgradeChance", StatType::FreeAttackUpgradeChance},
                                              {"FreeDefenseUpgradeChance", StatType::FreeDefenseUpgradeChance},
                                              {"FreeEconomyUpgradeChance", StatType::FreeEconomyUpgradeChance},
                                              {"MaxHpMultiplier", StatType::MaxHpMultiplier},
                                              {"AttackSpeedMultiplier", StatType::AttackSpeedMultiplier},
                                              {"RegenHpMultiplier", StatType::RegenHpMultiplier}});
  Describe<StatData>("StatData")
      .Field("type", &StatData::type).Required()
      .Field("value", &StatData::value)
      // Unknown is no key of a stat set: adding it would abort the stat build mid-battle.
      .Check([](const StatData& data, CheckContext& ctx) {
        // The message carries the stat's name rather than its number, so the faulty entry can be
        // found in the data.
        if (!IsStatType(data.type)) ctx.Error("/type", "a stat type other than Unknown", StatTypeName(data.type));
      });
}

void DescribeRanges() {
  // Each instantiation of the template is a type of its own and needs its own name: the plain name
  // belongs to the float range, and whole-number ranges use MinMaxValueInt.
  Describe<MinMaxValue<float>>("MinMaxValue").Field("min", &MinMaxValue<float>::min).Field("max", &MinMaxValue<float>::max);
  Describe<MinMaxValue<int>>("MinMaxValueInt").Field("min", &MinMaxValue<int>::min).Field("max", &MinMaxValue<int>::max);
}

void DescribeCurrencies() {
  // Only id must be given. The two currency kinds below inherit all these fields through Base, so
  // a field added here becomes available to them too.
  Describe<CurrencyItemConfig>("CurrencyItemConfig")
      .Field("id", &CurrencyItemConfig::id).Required()
      .Field("title", &CurrencyItemConfig::title)
      .Field("spriteIndex", &CurrencyItemConfig::spriteIndex).Min(0)
      .Field("texture", &CurrencyItemConfig::texture)
      .Field("rewardColorBack", &CurrencyItemConfig::rewardColorBack)
      .Field("flyTextColor", &CurrencyItemConfig::flyTextColor)
      .Field("max", &CurrencyItemConfig::max);
  // A null condition is accepted here, unlike in Condition_Not, because an absent condition counts
  // as met.
  Describe<CurrencyItemConfigCharacter>("CurrencyItemConfigCharacter")
      .Base<CurrencyItemConfig>()
      .Field("condition", &CurrencyItemConfigCharacter::condition);
  // A weight of 0 is accepted; only negative weights are refused.
  Describe<ItemWithWeight>("ItemWithWeight")
      .Field("item", &ItemWithWeight::item).Required()
      .Field("weight", &ItemWithWeight::weight).Min(0)
      .Check([](const ItemWithWeight& entry, CheckContext& ctx) {
        // Required deals with a missing key, while this deals with an item that is present but
        // null.
        if (entry.item == nullptr) ctx.Error("/item", "a currency", "null");
      });
  Describe<CurrencyItemConfigRandom>("CurrencyItemConfigRandom")
      .Base<CurrencyItemConfig>()
      .Field("randomList", &CurrencyItemConfigRandom::randomList)
      // Resolving a currency that can draw itself would never end.
      .Check([](const CurrencyItemConfigRandom& random, CheckContext& ctx) {
        // Indirect loops count as well: if A lists B and B is a random currency that lists A,
        // drawing from A could go round without reaching a plain currency.
        if (random.DrawsItself()) ctx.Error("/randomList", "entries that never lead back to this currency", "a cycle");
      });
  Describe<CurrencyConfig>("CurrencyConfig").Field("data", &CurrencyConfig::data);

  // The count has no lower bound here, so code reading it must not assume it is positive.
  Describe<CurrencyItemData>("CurrencyItemData")
      .Field("id", &CurrencyItemData::id).Required()
      .Field("count", &CurrencyItemData::count);
  // A hero's unlock price has this type too: Condition_IsHeroNotUnlocked passes it to the wallet's
  // HasEnough.
  Describe<CurrencyItemsData>("CurrencyItemsData").Field("values", &CurrencyItemsData::values);

  // The base has no fields of its own; it is described so that AddCurrency and
  // MultiplyGlobalMultiplier can name it and PurchaseAsset can list rewards of either kind.
  Describe<RewardData>("RewardData");
  // Only addMetaCurrency is bounded here; addHardCurrency accepts negative values.
  Describe<AddCurrency>("AddCurrency")
      .Base<RewardData>()
      .Field("addMetaCurrency", &AddCurrency::addMetaCurrency).Min(0)
      .Field("addHardCurrency", &AddCurrency::addHardCurrency);
  // The middle key's C is the Cyrillic С (U+0421), as the configuration stores it.
  Describe<MultiplyGlobalMultiplier>("MultiplyGlobalMultiplier")
      .Base<RewardData>()
      .Field("globalExpMultiplier", &MultiplyGlobalMultiplier::globalExpMultiplier).Min(0)
      .Field("global\u0421oreCurrencyMultiplier", &MultiplyGlobalMultiplier::globalCoreCurrencyMultiplier).Min(0)
      .Field("globalMetaCurrencyMultiplier", &MultiplyGlobalMultiplier::globalMetaCurrencyMultiplier).Min(0);

  // A product is recorded by its id, so an empty one would mark every id-less product taken.
  Describe<PurchaseAsset>("PurchaseAsset")
      .Field("InGameId", &PurchaseAsset::InGameId).Required()
      .Field("RewardDatas", &PurchaseAsset::RewardDatas)
      .Check([](const PurchaseAsset& product, CheckContext& ctx) {
        // An empty text still counts as a given value, so Required alone would let it through.
        if (product.InGameId.empty()) ctx.Error("/InGameId", "a product id", "an empty text");
        // The path holds the zero-based position: a null second reward is reported at
        // /RewardDatas/1.
        for (size_t i = 0; i < product.RewardDatas.size(); ++i)
          if (product.RewardDatas[i] == nullptr) ctx.Error("/RewardDatas/" + std::to_string(i), "a reward", "null");
      });
}

// Shared by Condition_Or and Condition_And; it fits any type whose `conditions` is a list of
// pointers. Evaluation treats a null member as met, so one null entry would make an Or true
// whatever its other members say, and in an And it would simply drop out. Rejecting it at load
// keeps such an entry from changing the result unnoticed.
template <class C>
void RejectAbsentMembers(const C& condition, CheckContext& ctx) {
  for (size_t i = 0; i < condition.conditions.size(); ++i)
    if (condition.conditions[i] == nullptr) ctx.Error("/conditions/" + std::to_string(i), "a condition", "null");
}

void DescribeConditions() {
  // These names are what a condition's `sign` holds in the data. A sign added to the enum needs an
  // entry here and a case in Helper::Compare.
  engine::DescribeEnum<CompareSign>("CompareSign", {{"Equal", CompareSign::Equal},
                                                    {"NotEqual", CompareSign::NotEqual},
                                                    {"Greater", CompareSign::Greater},
                                                    {"GreaterOrEqual", CompareSign::GreaterOrEqual},
                                                    {"Less", CompareSign::Less},
                                                    {"LessOrEqual", CompareSign::LessOrEqual}});
  // Condition is abstract and has no fields. It is described because members such as
  // Condition_Not::condition are typed as the base and hold one of the kinds below.
  Describe<Condition>("Condition");
  // Holds the sign once for the four numeric conditions below. The member starts as Equal, so a
  // condition that does not set it tests for equality.
  Describe<CompareCondition>("CompareCondition").Base<Condition>().Field("sign", &CompareCondition::sign);
  Describe<Condition_False>("Condition_False").Base<Condition>();
  Describe<Condition_AllSessionsCount>("Condition_AllSessionsCount")
      .Base<CompareCondition>()
      .Field("count", &Condition_AllSessionsCount::count);
  Describe<Condition_LoseSessionsCount>("Condition_LoseSessionsCount")
      .Base<CompareCondition>()
      .Field("count", &Condition_LoseSessionsCount::count);
  Describe<Condition_LevelAttemptCount>("Condition_LevelAttemptCount")
      .Base<CompareCondition>()
      .Field("count", &Condition_LevelAttemptCount::count);
  // The value is compared with a health fraction, so half health is 0.5. Writing 50 with Less
  // would be met at any health from 0 to 1, and with Greater at none.
  Describe<Condition_PlayerHp>("Condition_PlayerHp").Base<CompareCondition>().Field("percent", &Condition_PlayerHp::percent);
  Describe<Condition_LevelComplete>("Condition_LevelComplete").Base<Condition>().Field("level", &Condition_LevelComplete::level);
  Describe<Condition_CurrentLevel>("Condition_CurrentLevel").Base<Condition>().Field("level", &Condition_CurrentLevel::level);
  Describe<Condition_IsPurchased>("Condition_IsPurchased")
      .Base<Condition>()
      .Field("purchaseAsset", &Condition_IsPurchased::purchaseAsset).Required()
      .Check([](const Condition_IsPurchased& condition, CheckContext& ctx) {
        // At run time a null product only makes the condition false, which would look like a
        // product not yet bought, so the mistake is reported at load.
        if (condition.purchaseAsset == nullptr) ctx.Error("/purchaseAsset", "a product", "null");
      });
  Describe<Condition_AnyChapterPackBuyed>("Condition_AnyChapterPackBuyed").Base<Condition>();
  Describe<Condition_AnyChapterPackAvail>("Condition_AnyChapterPackAvail").Base<Condition>();
  Describe<Condition_IsAnyKeyGained>("Condition_IsAnyKeyGained").Base<Condition>();
  Describe<Condition_IsAnyItemAvail>("Condition_IsAnyItemAvail").Base<Condition>();
  // Only the lower bound can be stated here, since the length of the hero list is not known to
  // this description. An index past its end is found on evaluation, which logs it and gives false.
  Describe<Condition_IsHeroNotUnlocked>("Condition_IsHeroNotUnlocked")
      .Base<Condition>()
      .Field("heroIndex", &Condition_IsHeroNotUnlocked::heroIndex).Min(0);
  // An empty list passes the check: an Or without members is not met, whereas an And without
  // members is.
  Describe<Condition_Or>("Condition_Or")
      .Base<Condition>()
      .Field("conditions", &Condition_Or::conditions)
      .Check(RejectAbsentMembers<Condition_Or>);
  Describe<Condition_And>("Condition_And")
      .Base<Condition>()
      .Field("conditions", &Condition_And::conditions)
      .Check(RejectAbsentMembers<Condition_And>);
  Describe<Condition_Not>("Condition_Not")
      .Base<Condition>()
      .Field("condition", &Condition_Not::condition).Required()
      .Check([](const Condition_Not& condition, CheckContext& ctx) {
        // A null here would count as met and leave the negation false for good.
        if (condition.condition == nullptr) ctx.Error("/condition", "a condition", "null");
      });

  // The triggers carry no settings, so the choice of type is all that the data says.
  Describe<Trigger>("Trigger");
  Describe<DamageUnitTrigger>("DamageUnitTrigger").Base<Trigger>();
  Describe<KillUnitTrigger>("KillUnitTrigger").Base<Trigger>();
  Describe<PlayerHpUpdatedTrigger>("PlayerHpUpdatedTrigger").Base<Trigger>();
}

void DescribeComponentsAndData() {
  Describe<TransformRotator>("TransformRotator").Base<engine::Component>().Field("speed", &TransformRotator::speed);
  Describe<Billboard>("Billboard").Base<engine::Component>();
  // A lifeTime of 0 is accepted, and it may be given together with IsEndless, as no check ties the
  // two.
  Describe<CustomEffect>("CustomEffect")
      .Base<engine::Component>()
      .Field("effect", &CustomEffect::effect)
      .Field("IsEndless", &CustomEffect::IsEndless)
      .Field("lifeTime", &CustomEffect::lifeTime).Min(0);
  Describe<Polygon3D>("Polygon3D")
      .Base<engine::Component>()
      .Field("points", &Polygon3D::points)
      .Field("IsLoop", &Polygon3D::IsLoop);
  // lineWidth may not be negative, while boxHeight may have either sign.
  Describe<Polygon3DHelper>("Polygon3DHelper")
      .Base<engine::Component>()
      .Field("boxHeight", &Polygon3DHelper::boxHeight)
      .Field("lineWidth", &Polygon3DHelper::lineWidth).Min(0);
  Describe<GUID_string>("GUID_string").Field("guid", &GUID_string::guid);
  // Only the import configuration is described. CSVData is built in code from a finished table and
  // has no entry here.
  Describe<parsers::ParserData>("ParserData")
      .Field("SheetName", &parsers::ParserData::SheetName)
      .Field("Url", &parsers::ParserData::Url);
  Describe<parsers::ParserConfig>("ParserConfig").Field("Urls", &parsers::ParserConfig::Urls);
}

}  // namespace

// The one entry point for the groups above; a new Describe function has no effect until it is
// called from here. AutoSaveController is not among these types: RegisterCoreStateTypes describes
// it and has to be called separately.
void RegisterCoreTypes() {
  RegisterEcsTypes();
  DescribeStats();
  DescribeRanges();
  DescribeCurrencies();
  DescribeConditions();
  DescribeComponentsAndData();
}

}  // namespace varnok
