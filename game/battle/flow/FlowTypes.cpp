/*
 * Registers the field names, bounds and cross-checks by which battle configuration and templates
 * are read. Most rules concern one type, but the checks on LevelsConfig join several assets: they
 * match level templates to spawn records by name and compare the record's counts with windows read
 * from the template's raw JSON. The Level component runs the same window comparison on its own
 * counts, so both go through UnheldSpawnMoment. A failed check is reported to the context with a
 * JSON path, what was expected and what was found.
 */
#include "game/battle/flow/FlowTypes.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/assets/EnumDescription.h"
#include "engine/assets/MathCodecs.h"
#include "engine/assets/TypeDescription.h"
#include "engine/fx/ParticleEffect.h"
#include "engine/templates/NodeRef.h"
#include "game/battle/flow/CharacterInfos.h"
#include "game/battle/flow/EnemySpawner.h"
#include "game/battle/flow/Fps.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/flow/Level.h"
#include "game/battle/flow/LevelsConfig.h"
#include "game/battle/flow/MetaCurrency.h"
#include "game/core/Condition.h"
#include "game/core/GameSettings.h"
#include "game/core/PurchaseAsset.h"
#include "game/perks/APerk.h"

namespace varnok {

using engine::CheckContext;
using engine::Describe;

namespace {

// The spawn multiplier windows (min, max) written in a level template's Level component;
// entries that do not read as two numbers are left to the component's own field checks.
std::vector<std::pair<float, float>> SpawnWindowsOf(const engine::RawAsset& levelTemplate) {
  // Works on raw JSON, so no Level has to be built for the check. A template without a Level
  // component or without a spawnMults array yields an empty list, and then any record that spawns
  // enemies is reported as unheld from the start of its earliest spawning row.
  std::vector<std::pair<float, float>> windows;
  const engine::Json* level = engine::FindTemplateComponent<Level>(levelTemplate.json, engine::Json{{"$node", ""}});
  if (level == nullptr || !level->contains("spawnMults") || !(*level)["spawnMults"].is_array()) return windows;
  for (const engine::Json& mult : (*level)["spawnMults"]) {
    if (!mult.is_object() || !mult.contains("time") || !mult["time"].is_object()) continue;
    const engine::Json& time = mult["time"];
    if (time.contains("min") && time["min"].is_number() && time.contains("max") && time["max"].is_number())
      windows.emplace_back(time["min"].get<float>(), time["max"].get<float>());
  }
  return windows;
}

// The first moment at which a row of `counts` lets an enemy spawn while no window holds the
// battle clock; nullopt when every such moment is held. Enemies take their strength from the
// window that holds the clock, so at such a moment nothing could spawn.
std::optional<float> UnheldSpawnMoment(const std::vector<SpawnCount>& counts, std::vector<std::pair<float, float>> windows) {
  // Sorting by start lets one pass build the union, because each window can then only extend the
  // last interval or open a new one. The windows are taken by value so that the caller's order is
  // left alone.
  std::sort(windows.begin(), windows.end());
  // Windows that touch are joined: 0-60 and 60-120 become 0-120. The intervals end up disjoint
  // with real gaps between them, which is what lets the end of an interval below count as the
  // start of an unheld stretch.
  std::vector<std::pair<float, float>> held;  // the windows' union, in order
  for (const auto& [min, max] : windows) {
    // A reversed window holds no moment. Letting it in could start an interval whose end lies
    // before its start.
    if (!(min <= max)) continue;
    if (!held.empty() && min <= held.back().second)
      held.back().second = std::max(held.back().second, max);
    else
      held.emplace_back(min, max);
  }
  std::optional<float> first;
  for (const SpawnCount& row : counts) {
    // Rows that allow no enemies, or whose time range is reversed, need no window and cannot cause
    // an error.
    if (row.count <= 0 || !(row.time.min <= row.time.max)) continue;
    // Looks for the interval holding the row's first moment. The intervals are disjoint, so at
    // most one can match.
    const auto holder = std::find_if(held.begin(), held.end(), [&](const std::pair<float, float>& h) {
      return h.first <= row.time.min && row.time.min <= h.second;
    });
    // With 0-120 held, a row of 130-150 has no holder and its gap starts at 130; a row of 100-150
    // is held at first but loses its window at 120, so its gap starts there; a row of 30-120 has
    // no gap, as both ends of an interval count as held.
    std::optional<float> gap;
    if (holder == held.end())
      gap = row.time.min;
    else if (holder->second < row.time.max)
      gap = holder->second;
    // Keeps the smallest gap over the rows, so the reported moment does not depend on their order.
    // For the rows 130-150 and 100-150 above it is 120.
    if (gap && (!first || *gap < *first)) first = gap;
  }
  return first;
}

void DescribeHeroes() {
  // Taken alone, a hero must only have an id. The battle template is demanded by the hero list's
  // check below, once the hero is entered there.
  Describe<CharInfo>("CharInfo")
      .Field("id", &CharInfo::id).Required()
      .Field("title", &CharInfo::title)
      .Field("icon", &CharInfo::icon)
      .Field("isOpenAtStart", &CharInfo::isOpenAtStart)
      .Field("isLocked", &CharInfo::isLocked)
      .Field("buyAsset", &CharInfo::buyAsset)
      .Field("buyCurrency", &CharInfo::buyCurrency)
      .Field("levelTemplate", &CharInfo::levelTemplate)
      .Field("previewTemplate", &CharInfo::previewTemplate)
      .Field("perks", &CharInfo::perks);
  Describe<CharacterInfos>("CharacterInfos")
      .Field("infos", &CharacterInfos::infos)
      .Check([](const CharacterInfos& heroes, CheckContext& ctx) {
        // The null test has to come first, since the template test reads through the pointer. The
        // walk goes on after an error, so one pass names each bad entry by its index: /infos/2 is
        // the third hero.
        for (size_t i = 0; i < heroes.infos.size(); ++i) {
          if (heroes.infos[i] == nullptr) ctx.Error(fmt::format("/infos/{}", i), "a hero", "null");
          else if (heroes.infos[i]->levelTemplate == nullptr)
            ctx.Error(fmt::format("/infos/{}/levelTemplate", i), "the hero's battle template", "none");
        }
      });
}

void DescribeTables() {
  Describe<DataWithId>("DataWithId").Field("Id", &DataWithId::Id);
  Describe<PartDataWithId>("PartDataWithId").Base<DataWithId>().Field("BaseId", &PartDataWithId::BaseId);

  // These strings are the spellings that data uses for unit types, so changing one here means
  // changing the data that names it.
  engine::DescribeEnum<UnitType>("UnitType", {{"Base1", UnitType::Base1},
                                              {"Base2", UnitType::Base2},
                                              {"Base3", UnitType::Base3},
                                              {"Fat1", UnitType::Fat1},
                                              {"Fat2", UnitType::Fat2},
                                              {"Fat3", UnitType::Fat3},
                                              {"Fast1", UnitType::Fast1},
                                              {"Fast2", UnitType::Fast2},
                                              {"Fast3", UnitType::Fast3},
                                              {"Boss", UnitType::Boss}});
  Describe<UnitData>("UnitData")
      .Base<DataWithId>()
      .Field("Type", &UnitData::Type)
      .Field("Level", &UnitData::Level)
      .Field("Hp", &UnitData::Hp).Min(0)
      .Field("Dmg", &UnitData::Dmg).Min(0)
      .Field("Exp", &UnitData::Exp).Min(0)
      .Field("KillCoreCurrency", &UnitData::KillCoreCurrency).Min(0)
      .Field("KillMetaCurrency", &UnitData::KillMetaCurrency).Min(0)
      .Field("moveSpeed", &UnitData::moveSpeed)
      .Field("attackSpeed", &UnitData::attackSpeed)
      .Field("Path", &UnitData::Path)
      .Field("Template", &UnitData::Template)
      .Field("TypeName", &UnitData::TypeName);
  Describe<UnitsConfig>("UnitsConfig").Field("Units", &UnitsConfig::Units);

  engine::DescribeEnum<RewardType>("RewardType", {{"Currency", RewardType::Currency}, {"Item", RewardType::Item}});
  // For a currency reward data1 carries the currency's name, such as Core; the FlyButtonData check
  // below quotes it in its error.
  Describe<TRewardData>("TRewardData")
      .Field("type", &TRewardData::type)
      .Field("count", &TRewardData::count)
      .Field("data1", &TRewardData::data1)
      .Field("data2", &TRewardData::data2);

  Describe<WaveData>("WaveData")
      .Base<DataWithId>()
      .Field("Duration", &WaveData::Duration).Min(0)
      .Field("RewardIds", &WaveData::RewardIds)
      .Field("RewardCounts", &WaveData::RewardCounts)
      .Field("Rewards", &WaveData::Rewards)
      .Field("Icon", &WaveData::Icon)
      .Field("IconPath", &WaveData::IconPath)
      .Check([](const WaveData& wave, CheckContext& ctx) {
        // Only the two reward types described above have a spelling, so a reward that is not
        // Currency is reported with the fixed text Item.
        for (size_t i = 0; i < wave.Rewards.size(); ++i)
          if (wave.Rewards[i].type != RewardType::Currency)
            ctx.Error(fmt::format("/Rewards/{}/type", i), "a currency reward (a wave pays Meta only)", "Item");
      });
  Describe<WavesConfig>("WavesConfig").Field("Waves", &WavesConfig::Waves);

  using L = LevelSpawnData;
  // One flat row of the spawn table. Each of the nine ordinary unit types has its own weight and
  // count column, while a boss is named through BossId. The lower bounds on counts and weights are
  // set on SpawnCount and SpawnData, not on these raw columns.
  Describe<L>("LevelSpawnData")
      .Base<DataWithId>()
      .Field("Level", &L::Level)
      .Field("Wave", &L::Wave)
      .Field("EndTime", &L::EndTime)
      .Field("SpawnCount", &L::SpawnCount)
      .Field("Base1Weight", &L::Base1Weight)
      .Field("Base1Count", &L::Base1Count)
      .Field("Base2Weight", &L::Base2Weight)
      .Field("Base2Count", &L::Base2Count)
      .Field("Base3Weight", &L::Base3Weight)
      .Field("Base3Count", &L::Base3Count)
      .Field("Fat1Weight", &L::Fat1Weight)
      .Field("Fat1Count", &L::Fat1Count)
      .Field("Fat2Weight", &L::Fat2Weight)
      .Field("Fat2Count", &L::Fat2Count)
      .Field("Fat3Weight", &L::Fat3Weight)
      .Field("Fat3Count", &L::Fat3Count)
      .Field("Fast1Weight", &L::Fast1Weight)
      .Field("Fast1Count", &L::Fast1Count)
      .Field("Fast2Weight", &L::Fast2Weight)
      .Field("Fast2Count", &L::Fast2Count)
      .Field("Fast3Weight", &L::Fast3Weight)
      .Field("Fast3Count", &L::Fast3Count)
      .Field("BossId", &L::BossId)
      .Field("LevelName", &L::LevelName);

  // A count of 0 is legal and means that the row lets nothing spawn; UnheldSpawnMoment passes over
  // such rows.
  Describe<SpawnCount>("SpawnCount").Field("time", &SpawnCount::time).Field("count", &SpawnCount::count).Min(0);
  Describe<SpawnMult>("SpawnMult").Field("time", &SpawnMult::time).Field("statMult", &SpawnMult::statMult).Min(0);
  Describe<SpawnData>("SpawnData")
      .Field("time", &SpawnData::time)
      .Field("unitTemplate", &SpawnData::unitTemplate).Required()
      .Field("UnitData", &SpawnData::UnitData)
      .Field("spawnWeight", &SpawnData::spawnWeight).Min(0)
      .Field("maxCount", &SpawnData::maxCount).Min(0);
  // The record's key is spelled unitData here but UnitData in SpawnData above, so entries cannot
  // be copied between the two lists unchanged.
  Describe<SpawnDataBoss>("SpawnDataBoss")
      .Field("time", &SpawnDataBoss::time).Min(0)
      .Field("unitTemplate", &SpawnDataBoss::unitTemplate).Required()
      .Field("unitData", &SpawnDataBoss::unitData)
      .Field("disableSpawn", &SpawnDataBoss::disableSpawn)
      .Field("timeStop", &SpawnDataBoss::timeStop);

  // The id is required because a reward is opened and taken by it. That it is unique among the
  // listed level templates is checked in LevelsConfig, where all of them can be seen together.
  Describe<LevelReward>("LevelReward")
      .Field("id", &LevelReward::id).Required()
      .Field("time", &LevelReward::time).Min(0)
      .Field("title", &LevelReward::title)
      .Field("rewards", &LevelReward::rewards);
  // The _timeSpawn member is left out on purpose of the described fields: it is filled by
  // TimeSpawn() during play and is not configuration.
  Describe<FlyButtonData>("FlyButtonData")
      .Field("reward", &FlyButtonData::reward)
      .Field("timeMin", &FlyButtonData::timeMin).Min(0)
      .Field("timeMax", &FlyButtonData::timeMax).Min(0)
      .Field("lifeTime", &FlyButtonData::lifeTime).Min(0)
      // The bubble pays out during the battle, which can grant only items and its own Core.
      .Check([](const FlyButtonData& fly, CheckContext& ctx) {
        if (!fly.reward.CanGrantInBattle())
          ctx.Error("/reward/data1", "\"Core\" or an item reward (a battle grants no other currency)",
                    fmt::format("\"{}\"", fly.reward.data1));
      });
  Describe<PerkWithCondition>("PerkWithCondition")
      .Field("condition", &PerkWithCondition::condition)
      .Field("perk", &PerkWithCondition::perk);

  // LevelName is required because it is the key that pairs this record with a level template in
  // the LevelsConfig check.
  Describe<LevelInfo>("LevelInfo")
      .Field("SpawnDatas", &LevelInfo::SpawnDatas)
      .Field("SpawnData", &LevelInfo::SpawnData)
      .Field("SpawnBossData", &LevelInfo::SpawnBossData)
      .Field("SpawnCount", &LevelInfo::SpawnCount)
      .Field("WaveDatas", &LevelInfo::WaveDatas)
      .Field("LevelName", &LevelInfo::LevelName).Required()
      // With a table record the spawner gives enemies the record's health: an enemy
      // made with none would be dead before it is hit.
      .Check([](const LevelInfo& info, CheckContext& ctx) {
        // Stricter than UnitData's own bound, which lets a health of 0 through. Writing the test
        // as a negated comparison also catches a value that is not a number. With healths 20 and
        // 0, the error points at /SpawnData/1/UnitData/Hp.
        for (size_t i = 0; i < info.SpawnData.size(); ++i)
          if (!(info.SpawnData[i].UnitData.Hp > 0))
            ctx.Error(fmt::format("/SpawnData/{}/UnitData/Hp", i), "an enemy health above 0",
                      fmt::format("{}", info.SpawnData[i].UnitData.Hp));
      });
  Describe<LevelsConfig>("LevelsConfig")
      .Field("Levels", &LevelsConfig::Levels)
      .Field("LevelTemplates", &LevelsConfig::LevelTemplates)
      .Field("TrialLevelTemplate", &LevelsConfig::TrialLevelTemplate)
      // A level reward is opened and taken by its id: two rewards of one id would be taken
      // together, and the second never given.
      .Check([](const LevelsConfig& config, CheckContext& ctx) {
        // One map serves all templates, so a repeated id is found both across levels and inside a
        // single one.
        std::map<std::string, std::string> seen;  // id -> the level that has it
        for (size_t i = 0; i < config.LevelTemplates.size(); ++i) {
          const engine::TemplateRef& tmpl = config.LevelTemplates[i];
          if (!tmpl) continue;
          for (const LevelReward& reward : LevelReward::OfTemplate(*tmpl)) {
            // When the id is already present, emplace changes nothing and returns the earlier
            // entry. If levels A and B both have reward r1, the error is placed at B's index and
            // names A as the other holder.
            const auto [it, fresh] = seen.emplace(reward.id, tmpl->path);
            if (!fresh)
              ctx.Error(fmt::format("/LevelTemplates/{}", i), "level reward ids that no other level reward has",
                        fmt::format("\"{}\" (also in {})", reward.id, it->second));
          }
        }
      })
      // A level finds its waves and spawn tables by its template's name: one that names no
      // record would start a battle with no enemies and no end (the trial level needs none).
      // The battle counts its enemies by the record's SpawnCount and weighs them by the
      // template's spawn multiplier windows, so every moment the counts let an enemy spawn
      // must be held by a window.
      .Check([](const LevelsConfig& config, CheckContext& ctx) {
        for (size_t i = 0; i < config.LevelTemplates.size(); ++i) {
          const engine::TemplateRef& tmpl = config.LevelTemplates[i];
          if (!tmpl) continue;
          // The object and key tests guard the read of the name. A template whose name is absent
          // or not a string still goes through the lookup below instead of being skipped.
          const engine::Json* name = tmpl->json.is_object() && tmpl->json.contains("name") ? &tmpl->json["name"] : nullptr;
          const std::string levelName = name != nullptr && name->is_string() ? name->get<std::string>() : "";
          // The comparison is exact, including case, and the first record with the name is the one
          // whose counts are checked.
          const auto record = std::find_if(config.Levels.begin(), config.Levels.end(),
                                           [&](const LevelInfo& info) { return info.LevelName == levelName; });
          // This branch must stay ahead of the next one, which dereferences the record found.
          if (record == config.Levels.end()) {
            ctx.Error(fmt::format("/LevelTemplates/{}", i), "a level template named as a record of /Levels",
                      fmt::format("{} named \"{}\"", tmpl->path, levelName));
          } else if (const std::optional<float> moment = UnheldSpawnMoment(record->SpawnCount, SpawnWindowsOf(*tmpl))) {
            // For a record row of 0-300 s and template windows of 0-120 and 120-240, the union
            // ends at 240, so the error says that nothing holds the clock from 240 s.
            ctx.Error(fmt::format("/LevelTemplates/{}", i),
                      fmt::format("spawn multiplier windows holding every moment the SpawnCount of record \"{}\" "
                                  "lets an enemy spawn",
                                  levelName),
                      fmt::format("{}: nothing holds the clock from {} s", tmpl->path, *moment));
          }
        }
      });
}

void DescribeComponents() {
  // SpawnWindowsOf reads spawnMults and the time, min and max inside it straight from the
  // template's JSON. Renaming that key here alone would make it find no windows, and LevelsConfig
  // would then reject each listed template whose record spawns enemies.
  Describe<Level>("Level")
      .Base<engine::Component>()
      .Field("metaCurrencyTemplate", &Level::metaCurrencyTemplate)
      .Field("heroSpawnPoint", &Level::heroSpawnPoint)
      .Field("unitHolder", &Level::unitHolder)
      .Field("upgradeFX", &Level::upgradeFX)
      .Field("towerStages", &Level::towerStages)
      .Field("rangeObj", &Level::rangeObj)
      .Field("isTrial", &Level::isTrial)
      .Field("spawnFactor", &Level::spawnFactor).Min(0)
      .Field("spawnData", &Level::spawnData)
      .Field("spawnBossData", &Level::spawnBossData)
      .Field("spawnCount", &Level::spawnCount)
      .Field("spawnMults", &Level::spawnMults)
      .Field("rewards", &Level::rewards)
      .Field("_perks", &Level::_perks)
      .Field("_conditionPerks", &Level::_conditionPerks)
      .Field("flyButtonDatas", &Level::flyButtonDatas)
      .Field("icon", &Level::icon)
      .Field("title", &Level::title)
      // A window that ends before it starts holds no moment, which is never what was meant;
      // and the counts written in the template itself (a level without a record) must find
      // a window at every moment they let an enemy spawn.
      .Check([](const Level& level, CheckContext& ctx) {
        // Collects the windows as plain pairs for UnheldSpawnMoment while making sure that each
        // runs forwards.
        const std::vector<SpawnMult>& mults = level.SpawnMults();
        std::vector<std::pair<float, float>> windows;
        for (size_t i = 0; i < mults.size(); ++i) {
          const MinMaxValue<float>& time = mults[i].time;
          if (!(time.min <= time.max)) {
            ctx.Error(fmt::format("/spawnMults/{}/time", i), "a window whose min is not above its max",
                      fmt::format("{} to {}", time.min, time.max));
            // Stops at the first reversed window. UnheldSpawnMoment would ignore it and could
            // report a gap that is only a consequence of it, hiding the real mistake behind a
            // second error.
            return;
          }
          windows.emplace_back(time.min, time.max);
        }
        // An empty spawnCount has no gap and passes with any windows. Levels that take their
        // counts from a record have those compared in the LevelsConfig check instead.
        if (const std::optional<float> moment = UnheldSpawnMoment(level.spawnCount, windows))
          ctx.Error("/spawnMults", "spawn multiplier windows holding every moment the level's spawnCount lets an enemy spawn",
                    fmt::format("nothing holds the clock from {} s", *moment));
      });
  // No field is listed, because LastSpawnTimer is battle state and not something a template sets.
  Describe<EnemySpawner>("EnemySpawner").Base<engine::Component>();
  Describe<MetaCurrency>("MetaCurrency")
      .Base<engine::Component>()
      .Field("pickupDist", &MetaCurrency::pickupDist).Min(0)
      .Field("pickupH", &MetaCurrency::pickupH)
      .Field("pickupTime", &MetaCurrency::pickupTime)
      .Field("autoPickupDelay", &MetaCurrency::autoPickupDelay).Min(0);
  Describe<GameManager>("GameManager")
      .Base<engine::Component>()
      .Field("roadLevel", &GameManager::roadLevel)
      .Field("_waveScaleTextMultiplier", &GameManager::_waveScaleTextMultiplier)
      .Field("_waveTextTime", &GameManager::_waveTextTime).Min(0);
  // Only the colour is configurable; the label, the reading and the style are filled while the
  // component runs.
  Describe<Fps>("Fps").Base<engine::Component>().Field("textColor", &Fps::textColor);
  Describe<FrameRate>("FrameRate").Base<engine::Component>();
}

}  // namespace

// Only APerk is guarded, so that a fuller description registered earlier is not replaced by the
// minimal one. The other types are described again on every call.
void RegisterBattleFlowTypes() {
  // The perk classes describe the perk contract; until they do, the settings and levels
  // still name perk lists through this minimal description.
  if (engine::FindType<APerk>() == nullptr) Describe<APerk>("APerk").Field("followPerk", &APerk::followPerk);
  DescribeGameSettings();
  DescribeHeroes();
  DescribeTables();
  DescribeComponents();
}

}  // namespace varnok
