#pragma once
// A quiet simulated battle for the perk twins: one far spawn point, no regular spawns, a
// boss only after 1000 s, and a hero that never shoots, so every hit in a test comes from
// the twin under test. Enemies are put down by hand and stand still.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "game/core/GameSettings.h"
#include "game/perks/APerk.h"
#include "game/sim/SimBattle.h"

namespace varnok::test {

// A walking enemy kind that hits once a second and pays `exp` and `core` when killed.
inline UnitData SimUnit(float hp, float dmg, float moveSpeed, float exp = 0, float core = 0) {
  UnitData unit;
  unit.Hp = hp;
  unit.Dmg = dmg;
  unit.moveSpeed = moveSpeed;
  unit.attackSpeed = 1;
  unit.Exp = exp;
  unit.KillCoreCurrency = core;
  return unit;
}

class SimFixture {
 public:
  SimFixture() {
    UnitData boss;
    boss.Hp = 1000;
    info.SpawnBossData.push_back({1000, {}, boss, false, false});
    level.HeroStartPos = {0, 0, 0};
    level.Spawners = {{100, 0, 0}};
    level.spawnMults.push_back({{0, 100000}, 1});
    level.levelInfo = &info;
    settings.baseLevelExp = 1000000;
    settings.perkWeightByLevel = {1, 1, 1, 1, 1};
    settings.perkGroupInfo.clear();
    setup.seed = 7;
    setup.settings = &settings;
    // AttackSpeed 0: the hero never fires. No crits, so hits land as dealt.
    setup.heroStats = {{StatType::MaxHp, 1000}, {StatType::BonusDamage, 10}, {StatType::Range, 10}};
  }

  // A battle with the hero in place and at full health, ready to Step.
  std::unique_ptr<SimBattle> Battle() {
    auto battle = std::make_unique<SimBattle>(level, setup);
    battle->Begin();
    return battle;
  }

  // A still enemy with `hp` at `pos`.
  static SimEnemyRef Place(SimBattle& battle, engine::Vector3 pos, float hp = 1000) {
    UnitData unit;
    unit.Hp = hp;
    return battle.PlaceEnemy(unit, pos);
  }
  static float HpOf(const SimBattle& battle, SimEnemyRef ref) {
    const SimEnemy* enemy = battle.Get(ref);
    return enemy != nullptr && enemy->inUse ? enemy->hp : 0;
  }

  // The twin of `perk` made as a battle makes it (with the perk's own extra data unless
  // one is given) and applied to `battle`.
  static std::shared_ptr<ISimPerkImpl> ApplyTwin(SimBattle& battle, const APerk& perk) {
    return ApplyTwin(battle, perk, perk.GetSimExtraData());
  }
  static std::shared_ptr<ISimPerkImpl> ApplyTwin(SimBattle& battle, const APerk& perk,
                                                 std::shared_ptr<const ASimPerkExtraData> data) {
    auto twin = perk.CreateSimImpl(std::move(data));
    twin->OnApply(battle);
    return twin;
  }

  // Steps the battle `seconds` of battle time at 60 steps per second.
  static void Run(SimBattle& battle, float seconds) {
    const int steps = static_cast<int>(seconds * 60 + 0.5f);
    for (int i = 0; i < steps; ++i) battle.Step(1.0f / 60);
  }

  LevelInfo info;
  SimLevel level;
  GameSettings settings;
  SimSetup setup;
};

// The twin of every perk line of the default content at its top level (the super drone
// and the turret ultimate beside the lines they take over from), each applied to
// `battle` in that order. A missing perk fails the test and leaves the list short.
inline std::vector<std::shared_ptr<ISimPerkImpl>> ApplyEveryTopTwin(const engine::AssetDatabase& db, SimBattle& battle) {
  std::vector<std::shared_ptr<ISimPerkImpl>> twins;
  for (const char* path : {"perks/lightning/lightning_3", "perks/drones/drone_3", "perks/superdrone/super_drone",
                           "perks/turret/turret_3", "perks/turret/turret_ultimate", "perks/mines/mine_3",
                           "perks/meteor/meteor_rain_3", "perks/grenade/grenade_3", "perks/fireline/fire_line_3",
                           "perks/rockets/rockets_3", "perks/ricochet/shocker_3", "perks/stats/power_3"}) {
    const auto perk = db.Get<APerk>(path);
    if (perk == nullptr) {
      ADD_FAILURE() << "no perk " << path;
      continue;
    }
    twins.push_back(perk->CreateSimImpl(perk->GetSimExtraData()));
    twins.back()->OnApply(battle);
  }
  return twins;
}

}  // namespace varnok::test
