#include "tests/support/SimFixture.h"

#include <gtest/gtest.h>

namespace varnok {
namespace {

// The quiet fixture the twin tests rely on: nothing spawns, nothing shoots, and a
// hand-placed enemy pays its kill like any other.
TEST(SimFixture, NothingHappensButWhatATestDoes) {
  test::SimFixture fixture;
  auto battle = fixture.Battle();
  const SimEnemyRef enemy = test::SimFixture::Place(*battle, {3, 0, 0}, 20);
  test::SimFixture::Run(*battle, 5);
  ASSERT_EQ(battle->Enemy().size(), 1u);
  EXPECT_FLOAT_EQ(test::SimFixture::HpOf(*battle, enemy), 20);
  EXPECT_FLOAT_EQ(battle->Hero().hp, 1000);

  battle->ProcessDamageEnemy(enemy, 25);
  EXPECT_TRUE(battle->Enemy().empty());
  EXPECT_FALSE(battle->IsAlive(enemy));
}

TEST(SimFixture, BlastDamageReachesOnlyWhatItsRuleSays) {
  test::SimFixture fixture;
  auto battle = fixture.Battle();
  const SimEnemyRef near = test::SimFixture::Place(*battle, {1, 0, 0}, 5);
  const SimEnemyRef edge = test::SimFixture::Place(*battle, {2, 0, 0}, 50);
  const SimEnemyRef far = test::SimFixture::Place(*battle, {4, 0, 0}, 50);
  // The box around the crowd rules out far points only.
  EXPECT_TRUE(battle->EnemyBounds().FarFrom({7, 0, 0}, 2.5f));
  EXPECT_FALSE(battle->EnemyBounds().FarFrom({6, 0, 0}, 2.5f));
  EXPECT_FALSE(battle->EnemyBounds().FarFrom({2.5f, 0, 1}, 1.0f));
  std::vector<SimEnemyRef> scratch;
  // The first one dies inside the loop; the others are still reached.
  battle->DamageWhere([](engine::Vector3 p) { return p.magnitude() <= 2; }, 10, scratch);
  EXPECT_FALSE(battle->IsAlive(near));
  EXPECT_FLOAT_EQ(test::SimFixture::HpOf(*battle, edge), 40);
  EXPECT_FLOAT_EQ(test::SimFixture::HpOf(*battle, far), 50);
}

}  // namespace
}  // namespace varnok
