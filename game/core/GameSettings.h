#pragma once
// The root configuration asset ("Settings"): global tuning of the battle, the hero list,
// the level list and the other configuration assets every subsystem reads. Loaded once
// (AssetsManager::Settings) and never written.
//
// Configuration kinds whose types the game does not define yet are kept as written
// (engine::Json, usually a {"$ref"}), so the asset can already name them; each becomes a
// typed reference when its reader exists.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Json.h"
#include "engine/math/Color.h"
#include "engine/templates/Template.h"
#include "game/core/CurrencyItemsData.h"

namespace varnok {

class APerk;
class CharacterInfos;
class CurrencyConfig;
class LevelsConfig;
class PurchaseSettings;
class ShopConfig;
struct AnalyticsSettings;
struct UnitsConfig;
struct WavesConfig;

// One perk group and how many of its lines a battle may start.
struct PerkGroupInfo {
  std::string id;
  int maxCount = 0;
};

class GameSettings {
 public:
  CurrencyItemsData startCurrency;
  int defaultCharacter = 0;
  engine::TemplateRef unitHitFX;
  float unitHitFlashTime = 0;
  engine::Color unitHitFlashColorFrom = engine::Color::clear();
  engine::Color unitHitFlashColorTo = engine::Color::clear();
  float unitHitScale = 1.1f;
  engine::TemplateRef unitDeathFX;
  float unitDeathFXDelay = 1;
  engine::TemplateRef unitDeathHideBodyFX;
  float unitDeathHideDelay = 1;
  engine::Color colorDamage = engine::Color::red();
  engine::Color colorDamageToPlayer = engine::Color::red();
  engine::Color colorDamageCrit = engine::Color::yellow();
  std::vector<std::shared_ptr<APerk>> Perks;
  // Offer weight of a perk by its level in its line (0 for a line's first level).
  std::vector<float> perkWeightByLevel;
  // Exactly two: the battle group first, the economy group second.
  std::vector<PerkGroupInfo> perkGroupInfo;
  engine::Color colorBorder_Empty = engine::Color::blue();
  int baseLevelExp = 10;
  float baseLevelExpMult = 1.2f;
  std::string PrivacyPolicyUrl;
  float DefaultGlobalCurrencyExpMultiplier = 1;
  float DefaultGlobalCoreCurrencyMultiplier = 1;
  float DefaultGlobalMetaCurrencyMultiplier = 1;
  std::shared_ptr<::varnok::PurchaseSettings> PurchaseSettings;
  std::shared_ptr<::varnok::AnalyticsSettings> AnalyticsSettings;
  engine::Json itemSlotData;
  // Seconds the battle clock moves back when a saved battle resumes.
  float saveTimeBack = 5;
  float spawnRangeOffset = 1;
  float cameraMinSize = 5;
  engine::Json ParserConfig;  // table import only
  engine::Json UpgradesConfig;
  engine::Json ItemsConfig;
  engine::Json ItemSetsConfig;
  engine::Json ItemRarityConfig;
  std::shared_ptr<::varnok::ShopConfig> ShopConfig;
  std::shared_ptr<::varnok::LevelsConfig> LevelsConfig;
  std::shared_ptr<::varnok::UnitsConfig> UnitsConfig;  // table import only
  std::shared_ptr<::varnok::WavesConfig> WavesConfig;  // table import only
  engine::Json RewardConfig;
  std::shared_ptr<::varnok::CurrencyConfig> CurrencyConfig;
  // Period of the battle's wave pay-outs, in seconds of battle time.
  float waveTime = 10;
  int TutorialSortingOrder = 5;
  std::shared_ptr<::varnok::CharacterInfos> CharacterInfos;
  float AutoSavePeriod = 300;

  // The battle group (the first entry) and the economy group (the second); null when the
  // list is short, which loading rejects.
  const PerkGroupInfo* BattleGroup() const { return perkGroupInfo.size() > 0 ? &perkGroupInfo[0] : nullptr; }
  const PerkGroupInfo* EconomyGroup() const { return perkGroupInfo.size() > 1 ? &perkGroupInfo[1] : nullptr; }
};

// Describes PerkGroupInfo and GameSettings for the asset system (the battle flow's type
// registration calls it).
void DescribeGameSettings();

}  // namespace varnok
