// Fire line: the burn rule, the simulator's check clock, and in a battle the ring that burns
// an enemy crossing it once (not again when it leaves and returns), follows the hero's
// range when an upgrade is bought, and forgets an enemy its burn kills.
#include <gtest/gtest.h>

#include "game/items/UpgradeManager.h"
#include "game/perks/PerkTiming.h"
#include "game/perks/fireline/FireLineRules.h"
#include "game/perks/fireline/Perk_FireLine.h"
#include "game/perks/fireline/Perk_FireLineImpl.h"
#include "tests/game/perks/DronesSawFireLineTest.h"

namespace varnok::test {
namespace {

using engine::Vector3;

TEST(FireLineRulesTest, TheBurnIsAConstantAShareOfHealthAndAShareOfTheHerosDamage) {
  EXPECT_FLOAT_EQ(FireLineRules::Burn(2, 50, 0.1f, 3, 0.5f), 2 + 5 + 1.5f);
  // The simulator's checks: the first at once, then every quarter second.
  VolleyTimer clock;
  clock.Start(FireLineRules::CheckClock());
  int checks = 0;
  for (int step = 0; step < 60; ++step) checks += clock.Step(1.0f / 60.0f, FireLineRules::CheckClock()) ? 1 : 0;
  EXPECT_EQ(checks, 4);
}

class FireLineBattleTest : public PerksBTest {
 protected:
  Perk_FireLineImpl* RingOf(const Perk_FireLine& perk) {
    auto* runtime = RuntimeOf<Perk_FireLine::Runtime>(perk);
    engine::GameObject* ring = runtime ? runtime->obj.get() : nullptr;
    return ring ? ring->GetComponent<Perk_FireLineImpl>() : nullptr;
  }
  // Walks `unit` along x from `from` to `to` (hero-relative) in steps of 0.25, a frame each.
  void Walk(Unit* unit, float from, float to) {
    const float step = from < to ? 0.25f : -0.25f;
    for (float x = from; (step > 0 ? x <= to : x >= to); x += step) {
      MoveTo(unit, {x, 0, 0});
      Step();
    }
  }
};

TEST_F(FireLineBattleTest, AnEnemyCrossingTheRingIsBurntOnceForAsLongAsItLives) {
  StartBattleB();
  const auto perk = Take<Perk_FireLine>("perks/fireline/fire_line_1");
  Perk_FireLineImpl* ring = RingOf(*perk);
  ASSERT_NE(ring, nullptr);
  const float range = HeroUnit().CurrentStats.Range();
  Unit* enemy = PlaceWalker({range + 2, 0, 0}, 500);
  Step(2);
  EXPECT_EQ(Damage(perk->statName), 0);

  Walk(enemy, range + 2, range - 2);
  const float burn = FireLineRules::Burn(perk->damageConst, enemy->MaxHp(), perk->mobHealthLoss,
                                         HeroUnit().CurrentStats.BonusDamage(), perk->damageMod);
  EXPECT_FLOAT_EQ(Damage(perk->statName), burn);
  EXPECT_GT(Lost(enemy), 0);
  EXPECT_TRUE(ring->HasBurnt(*static_cast<Enemy*>(enemy)));
  EXPECT_GT(EffectPlays("BurnHit"), 0u);

  // Out and back in: no second burn.
  Walk(enemy, range - 2, range + 2);
  Walk(enemy, range + 2, range - 2);
  EXPECT_FLOAT_EQ(Damage(perk->statName), burn);
}

TEST_F(FireLineBattleTest, TheRingFollowsTheHerosRangeWhenAnUpgradeIsBought) {
  StartBattleB();
  const auto perk = Take<Perk_FireLine>("perks/fireline/fire_line_1");
  Perk_FireLineImpl* ring = RingOf(*perk);
  ASSERT_NE(ring, nullptr);
  EXPECT_EQ(ring->transform()->localScale(),
            Vector3(HeroUnit().CurrentStats.Range(), 1, HeroUnit().CurrentStats.Range()));
  HeroUnit().CurrentStats[StatType::Range] = 5;
  UpgradeManager::Instance().OnSessionUpgrade.Invoke();
  EXPECT_EQ(ring->transform()->localScale(), Vector3(5, 1, 5));
}

TEST_F(FireLineBattleTest, AnEnemyTheBurnKillsLeavesTheRingsList) {
  StartBattleB();
  const auto perk = Take<Perk_FireLine>("perks/fireline/fire_line_1");
  Perk_FireLineImpl* ring = RingOf(*perk);
  const float range = HeroUnit().CurrentStats.Range();
  Unit* weak = PlaceWalker({range + 1, 0, 0}, 1);
  Unit* strong = PlaceWalker({range + 1, 0, 1}, 500);
  Walk(weak, range + 1, range - 1);
  MoveTo(strong, {range - 1, 0, 1});
  Step(2);
  EXPECT_FALSE(weak->Alive());
  EXPECT_EQ(ring->BurntCount(), 1u);
  EXPECT_TRUE(ring->HasBurnt(*static_cast<Enemy*>(strong)));
  EXPECT_EQ(Bc().KillStat[perk->statName], 1);
}

}  // namespace
}  // namespace varnok::test
