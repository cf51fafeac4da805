// The status bar over a unit, from the game's templates: hidden while the unit is unhurt,
// a fill that jumps with a trail that follows, buff icons for timed buffs, hidden at death.
#include <gtest/gtest.h>

#include "engine/render/Look.h"
#include "game/battle/units/UnitBuffSlow.h"
#include "game/battle/units/UnitStatusBar.h"
#include "tests/game/battle/units/UnitTestSupport.h"

namespace varnok::test {
namespace {

class StatusBarTest : public BattleFixture {
 protected:
  StatusBarTest() {
    LoadUnitAssets();
    hero = MakeUnit(BattleSide::Friend, {});
    grunt = Spawn<Enemy>("units/enemies/grunt", BattleSide::Enemy, {0, 0, 5},
                         [](Enemy& e) { e.BaseStats()[StatType::MaxHp] = 10; });
  }
  Unit* hero = nullptr;
  Enemy* grunt = nullptr;
};

TEST_F(StatusBarTest, ShowsOnlyWhileHurtWithATrailingFill) {
  ASSERT_NE(grunt, nullptr);
  UnitStatusBar* bar = grunt->unitStatusBar.get();
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->healthGO && bar->healthGO->activeInHierarchy());

  bc->ProcessDamage(hero, 4, grunt, "hero");
  ASSERT_TRUE(bar->healthGO);
  EXPECT_TRUE(bar->healthGO->activeInHierarchy());
  EXPECT_FLOAT_EQ(bar->fillR(), 0.6f);
  EXPECT_FLOAT_EQ(bar->fillW(), 1.0f);  // the trail starts where the bar was
  EXPECT_EQ(bar->imgHP_R->color, bar->colorHPEnemy);
  Step(0.05f, 6);
  EXPECT_FLOAT_EQ(bar->fillW(), 0.6f);

  grunt->SetHPTotal(grunt->MaxHp());
  EXPECT_FALSE(bar->healthGO->activeInHierarchy());
  bc->ProcessDamage(hero, 100, grunt, "hero");
  EXPECT_FALSE(bar->gameObject()->activeSelf());  // death hides the bar
}

TEST_F(StatusBarTest, TimedBuffsWithAnIconGetOneWhileTheyLast) {
  ASSERT_NE(grunt, nullptr);
  UnitStatusBar* bar = grunt->unitStatusBar.get();
  UnitBuffData_Slow timed;
  timed.time = 0.5f;
  timed.icon = std::make_shared<engine::Sprite>();
  UnitBuffData_Slow endless = timed;
  endless.time = 0;  // never runs out: no icon
  grunt->BuffAdd(timed.CreateImplementation());
  grunt->BuffAdd(std::make_shared<UnitBuffImpl>(endless));
  EXPECT_EQ(bar->iconCount(), 1u);
  Step(0.1f, 6);
  EXPECT_EQ(bar->iconCount(), 0u);
}

}  // namespace
}  // namespace varnok::test
