// The battle controller's target queries over many units: on-screen only, in set-up order,
// from reused buffers, and safe to iterate while the loop kills.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"
#include "tests/game/battle/units/UnitTestSupport.h"

namespace varnok::test {
namespace {

class TargetingTest : public BattleFixture {
 protected:
  TargetingTest() {
    hero = MakeUnit(BattleSide::Friend, {{StatType::MaxHp, 100}});
    // A 20 × 15 grid over x −19..19 and z −14.5..13.5: the screen shows x within 6.75 and
    // z within 12 of the centre, and no unit stands on its edge.
    for (int i = 0; i < 20; ++i)
      for (int j = 0; j < 15; ++j) {
        const engine::Vector3 at{-19.0f + 2.0f * i, 0, -14.5f + 2.0f * j};
        Unit* e = MakeUnit<Enemy>(BattleSide::Enemy, {{StatType::MaxHp, 5}}, at);
        enemies.push_back(e);
        if (std::abs(at.x) <= 6.75f && std::abs(at.z) <= 12) onScreen.push_back(e);
      }
    Step(kFrame);
  }
  static std::vector<Unit*> ToVector(const UnitList& list) { return {list.begin(), list.end()}; }

  Unit* hero = nullptr;
  std::vector<Unit*> enemies;
  std::vector<Unit*> onScreen;
};

TEST_F(TargetingTest, QueriesAnswerBySideAndScreenInSetUpOrder) {
  ASSERT_EQ(enemies.size(), 300u);
  ASSERT_EQ(onScreen.size(), 72u);  // 6 columns × 12 rows
  EXPECT_EQ(ToVector(bc->GetEnemyAll(BattleSide::Friend)), enemies);
  EXPECT_EQ(ToVector(bc->GetEnemyInScreen(BattleSide::Friend)), onScreen);
  EXPECT_EQ(ToVector(bc->GetAlly(BattleSide::Enemy)), enemies);
  EXPECT_EQ(ToVector(bc->GetEnemyInScreen(BattleSide::Enemy)), std::vector<Unit*>{hero});

  // (±1, 0, −0.5) are equally near; the earlier set up wins the tie.
  EXPECT_EQ(bc->NearestEnemyInScreen(BattleSide::Friend, {0, 0, 0}, 0, 100), enemies[9 * 15 + 7]);
  EXPECT_EQ(bc->NearestEnemyInScreen(BattleSide::Friend, {0, 0, 0}, 0, 0.5f), nullptr);
  // Off-screen units are never targets, however near.
  EXPECT_EQ(bc->NearestEnemyInScreen(BattleSide::Friend, {19, 0, 0}, 0, 3), nullptr);
}

TEST_F(TargetingTest, QueriesReuseTheirBuffers) {
  const Unit* const* first = nullptr;
  {
    UnitList all = bc->GetEnemyAll(BattleSide::Friend);
    first = all.begin();
  }
  UnitList again = bc->GetEnemyInScreen(BattleSide::Friend);
  EXPECT_EQ(again.begin(), first);
  // A nested query takes a buffer of its own.
  UnitList nested = bc->GetEnemyAll(BattleSide::Friend);
  EXPECT_NE(nested.begin(), again.begin());
  EXPECT_EQ(nested.size(), 300u);
  EXPECT_EQ(again.size(), onScreen.size());
}

TEST_F(TargetingTest, KillingWhileIteratingVisitsEveryUnitOnceAndDeathRunsOnce) {
  int deaths = 0;
  for (Unit* e : enemies) e->OnDeath.Subscribe([&] { ++deaths; });
  // A perk answering each kill with a query of its own, in the middle of the outer loop.
  std::vector<size_t> seenByHandler;
  hero->OnDeathBlow.Subscribe([&](Unit*) { seenByHandler.push_back(bc->GetEnemyInScreen(BattleSide::Friend).size()); });

  int visited = 0;
  for (Unit* e : bc->GetEnemyInScreen(BattleSide::Friend)) {
    ++visited;
    if (!e->Alive()) continue;
    bc->ProcessDamage(hero, 100, e, "rocket");
    bc->ProcessDamage(hero, 100, e, "rocket");  // the second blast finds it dead
  }

  const int count = static_cast<int>(onScreen.size());
  EXPECT_EQ(visited, count);
  EXPECT_EQ(deaths, count);
  EXPECT_EQ(bc->KillStat["rocket"], count);
  ASSERT_EQ(seenByHandler.size(), onScreen.size());
  EXPECT_EQ(seenByHandler.front(), onScreen.size() - 1);  // the victim no longer counts once its blow is dealt
  EXPECT_EQ(seenByHandler.back(), 0u);
  EXPECT_TRUE(bc->GetEnemyInScreen(BattleSide::Friend).empty());
  EXPECT_EQ(bc->AllUnits().size(), 1u + 300u - onScreen.size());

  // The bodies go at the end of their death routine; the living stay.
  const engine::Ref<Unit> body = onScreen.front();
  Step(0.25f, 12);
  EXPECT_FALSE(body);
  EXPECT_EQ(bc->CountAlive(BattleSide::Enemy), 300 - count);
}

TEST_F(TargetingTest, RemoveAllEnemyClearsTheFieldWithoutDeaths) {
  int deaths = 0;
  for (Unit* e : enemies) e->OnDeath.Subscribe([&] { ++deaths; });
  bc->RemoveAllEnemy();
  EXPECT_EQ(deaths, 0);
  EXPECT_TRUE(bc->GetEnemyAll(BattleSide::Friend).empty());
  ASSERT_EQ(bc->AllUnits().size(), 1u);
  Step(kFrame);
  EXPECT_TRUE(bc->GetEnemyInScreen(BattleSide::Friend).empty());
  EXPECT_EQ(bc->Hero(), hero);
}

}  // namespace
}  // namespace varnok::test
