/*
 * Describes GameSettings and its perk group entries for asset loading: the name of each field, the
 * member it fills and simple lower bounds. Rules that a lower bound cannot express, such as a
 * strict limit or a relation between two lists, sit in CheckSettings, which the description
 * attaches as its last step. CheckSettings has no early return, so one pass can report several
 * broken rules, each with the path of the field at fault.
 */
#include "game/core/GameSettings.h"

#include <fmt/format.h>

#include "engine/assets/MathCodecs.h"
#include "engine/assets/TypeDescription.h"
#include "game/battle/flow/CharacterInfos.h"
#include "game/battle/flow/ExpCurve.h"
#include "game/battle/flow/LevelsConfig.h"
#include "game/battle/flow/PerkOffer.h"
#include "game/battle/flow/UnitData.h"
#include "game/battle/flow/WaveData.h"
#include "game/core/CurrencyConfig.h"
#include "game/core/WebLink.h"
#include "game/perks/APerk.h"
#include "game/services/AnalyticsSettings.h"
#include "game/shop/config/PurchaseSettings.h"
#include "game/shop/config/ShopConfig.h"

namespace varnok {

namespace {

// Rules that keep a loaded settings asset from hanging or breaking a battle.
void CheckSettings(const GameSettings& s, engine::CheckContext& ctx) {
  // The growth check after this one puts 1 in place of a base below 1, so a base of 0 is reported
  // here and does not also show up as a bad growth.
  if (s.baseLevelExp < 1) ctx.Error("/baseLevelExp", "a first hero level of at least 1 experience", fmt::format("{}", s.baseLevelExp));
  // A growth below 1 shrinks every next level until one is 0 experience long, and the
  // level-up loop would never end.
  if (!ExpCurve::IsValid(s.baseLevelExp < 1 ? 1 : s.baseLevelExp, s.baseLevelExpMult))
    ctx.Error("/baseLevelExpMult", "a growth of at least 1, so no hero level is 0 experience long",
              fmt::format("{}", s.baseLevelExpMult));
  if (s.perkGroupInfo.size() != 2)
    ctx.Error("/perkGroupInfo", "exactly two perk groups (the battle group, then the economy group)",
              fmt::format("{} entries", s.perkGroupInfo.size()));
  // The settings' link is opened in the system's browser, so it must be a web address.
  if (!s.PrivacyPolicyUrl.empty() && !IsWebLink(s.PrivacyPolicyUrl))
    ctx.Error("/PrivacyPolicyUrl", "an http:// or https:// address", fmt::format("\"{}\"", s.PrivacyPolicyUrl));
  // Written as a negated comparison so that NaN is rejected together with 0 and negative periods.
  if (!(s.waveTime > 0)) ctx.Error("/waveTime", "a wave pay-out period above 0 seconds", fmt::format("{}", s.waveTime));
  // Every level a perk line reaches needs an offer weight.
  for (size_t i = 0; i < s.Perks.size(); ++i) {
    // An empty slot has no perk to read a level from. It still counts towards i, so the reported
    // path matches the position in the asset's list.
    if (!s.Perks[i]) continue;
    const int level = PerkLine::Level(*s.Perks[i]);
    // Levels count from 0 here: four weights cover levels 0 to 3, and a perk at level 4 is
    // reported. The cast keeps the comparison signed; against an unsigned size a negative level
    // would turn into a huge one.
    if (level >= static_cast<int>(s.perkWeightByLevel.size()))
      ctx.Error(fmt::format("/Perks/{}", i), fmt::format("a perk level with an entry in perkWeightByLevel ({} entries)",
                                                         s.perkWeightByLevel.size()),
                fmt::format("level {}", level));
  }
}

}  // namespace

// The quoted names are repeated as paths in CheckSettings, so renaming a field here means changing
// its path there too, or the error will point at a name the asset does not have.
void DescribeGameSettings() {
  using S = GameSettings;
  // GameSettings holds a list of these in perkGroupInfo. A group must give its id, while maxCount
  // may be left out and may be 0.
  engine::Describe<PerkGroupInfo>("PerkGroupInfo")
      .Field("id", &PerkGroupInfo::id).Required()
      .Field("maxCount", &PerkGroupInfo::maxCount).Min(0);
  // Several fields without a bound here are limited in CheckSettings instead: waveTime must be
  // above 0, not merely at least 0, perkGroupInfo needs an exact length, and perkWeightByLevel has
  // to be long enough for the levels found in Perks. A new rule that involves more than one field
  // belongs there as well.
  engine::Describe<S>("GameSettings")
      .Field("startCurrency", &S::startCurrency)
      .Field("defaultCharacter", &S::defaultCharacter).Min(0)
      .Field("unitHitFX", &S::unitHitFX)
      .Field("unitHitFlashTime", &S::unitHitFlashTime).Min(0)
      .Field("unitHitFlashColorFrom", &S::unitHitFlashColorFrom)
      .Field("unitHitFlashColorTo", &S::unitHitFlashColorTo)
      .Field("unitHitScale", &S::unitHitScale)
      .Field("unitDeathFX", &S::unitDeathFX)
      .Field("unitDeathFXDelay", &S::unitDeathFXDelay).Min(0)
      .Field("unitDeathHideBodyFX", &S::unitDeathHideBodyFX)
      .Field("unitDeathHideDelay", &S::unitDeathHideDelay).Min(0)
      .Field("colorDamage", &S::colorDamage)
      .Field("colorDamageToPlayer", &S::colorDamageToPlayer)
      .Field("colorDamageCrit", &S::colorDamageCrit)
      .Field("Perks", &S::Perks)
      .Field("perkWeightByLevel", &S::perkWeightByLevel)
      .Field("perkGroupInfo", &S::perkGroupInfo)
      .Field("colorBorder_Empty", &S::colorBorder_Empty)
      .Field("baseLevelExp", &S::baseLevelExp)
      .Field("baseLevelExpMult", &S::baseLevelExpMult)
      .Field("PrivacyPolicyUrl", &S::PrivacyPolicyUrl)
      .Field("DefaultGlobalCurrencyExpMultiplier", &S::DefaultGlobalCurrencyExpMultiplier).Min(0)
      .Field("DefaultGlobalCoreCurrencyMultiplier", &S::DefaultGlobalCoreCurrencyMultiplier).Min(0)
      .Field("DefaultGlobalMetaCurrencyMultiplier", &S::DefaultGlobalMetaCurrencyMultiplier).Min(0)
      .Field("PurchaseSettings", &S::PurchaseSettings)
      .Field("AnalyticsSettings", &S::AnalyticsSettings)
      .Field("itemSlotData", &S::itemSlotData)
      .Field("saveTimeBack", &S::saveTimeBack).Min(0)
      .Field("spawnRangeOffset", &S::spawnRangeOffset)
      .Field("cameraMinSize", &S::cameraMinSize).Min(0.01)
      .Field("ParserConfig", &S::ParserConfig)
      .Field("UpgradesConfig", &S::UpgradesConfig)
      .Field("ItemsConfig", &S::ItemsConfig)
      .Field("ItemSetsConfig", &S::ItemSetsConfig)
      .Field("ItemRarityConfig", &S::ItemRarityConfig)
      .Field("ShopConfig", &S::ShopConfig)
      .Field("LevelsConfig", &S::LevelsConfig)
      .Field("UnitsConfig", &S::UnitsConfig)
      .Field("WavesConfig", &S::WavesConfig)
      .Field("RewardConfig", &S::RewardConfig)
      .Field("CurrencyConfig", &S::CurrencyConfig)
      .Field("waveTime", &S::waveTime)
      .Field("TutorialSortingOrder", &S::TutorialSortingOrder)
      .Field("CharacterInfos", &S::CharacterInfos)
      .Field("AutoSavePeriod", &S::AutoSavePeriod).Min(0)
      .Check(CheckSettings);
}

}  // namespace varnok
