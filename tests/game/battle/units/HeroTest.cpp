// The hero from the game's templates turns to its target and fires an arcing projectile
// whose arrival deals the shot's damage.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "game/battle/units/Projectile.h"
#include "game/battle/units/UnitAbility_Hero_RangeAttack.h"
#include "tests/game/battle/units/UnitTestSupport.h"

namespace varnok::test {
namespace {

class HeroTest : public BattleFixture {
 protected:
  // The templates have to be loaded before SpawnArcher can create a hero from them.
  HeroTest() { LoadUnitAssets(); }

  Unit* SpawnArcher(float range = 9) {
    return Spawn("units/heroes/archer", BattleSide::Friend, {0, 0, 0}, std::function<void(Unit&)>([range](Unit& u) {
                   // No luck in these shots: a known damage.
                   u.BaseStats()[StatType::CriticalDamageChance] = 0;
                   // This factor makes damage grow with distance, so the expected loss depends on
                   // how far off a test puts its target.
                   u.BaseStats()[StatType::RangeDamageMultiplier] = 0.2f;
                   u.BaseStats()[StatType::Range] = range;
                 }));
  }
  // Searches the scene anew on each call, because projectiles vanish when their flight ends and a
  // stored pointer would dangle.
  std::vector<Projectile*> Projectiles() { return scene().FindObjectsOfType<Projectile>(); }
};

TEST_F(HeroTest, TurnsAndFiresAnArcingShotThatHits) {
  Unit* hero = SpawnArcher();
  ASSERT_NE(hero, nullptr);
  Unit* target = MakeUnit<Enemy>(BattleSide::Enemy, {{StatType::MaxHp, 100}}, {5, 0, 0});
  Unit* hit = nullptr;
  hero->OnBulletHit.Subscribe([&](Unit* t) { hit = t; });
  hero->BattleStart();

  float startHeight = 0, peak = -1;
  int launchFrame = -1, hitFrame = -1;
  // Ends on the first loss of health, or after 120 frames if no shot lands; the ASSERTs below then
  // report which stage was missing.
  for (int frame = 0; frame < 120 && hitFrame < 0; ++frame) {
    Step(kFrame);
    for (Projectile* p : Projectiles()) {
      if (launchFrame < 0) {
        launchFrame = frame;
        startHeight = p->transform()->position().y;
        EXPECT_FLOAT_EQ(target->HPTotal(), 100) << "damage came before the flight";
      }
      // Sampled every frame of the flight. The start value of −1 lies below the launch height, so
      // the first sample replaces it.
      peak = std::max(peak, p->transform()->position().y);
    }
    if (target->HPTotal() < 100) hitFrame = frame;
  }

  // It faced the target (+x) before it shot.
  EXPECT_NEAR(hero->transform()->forward().x, 1, 1e-3f);
  ASSERT_GE(launchFrame, 0);
  ASSERT_GE(hitFrame, 0);
  EXPECT_EQ(bc->PlayerTarget.get(), target);
  // The arc rises about hOver (1) over its straight line.
  EXPECT_GT(peak - startHeight, 0.5f);
  // About distance / speed in flight.
  EXPECT_NEAR((hitFrame - launchFrame) * kFrame, 5.0f / 14.0f, 0.1f);
  // 1 + BonusDamage 3 × (0.2 × 5 + 1).
  EXPECT_FLOAT_EQ(target->HPTotal(), 100 - 7);
  EXPECT_EQ(hit, target);
  // The projectile is only required to be gone one frame after its hit.
  Step(kFrame);
  EXPECT_TRUE(Projectiles().empty());
}

TEST_F(HeroTest, KeepsItsTargetUnlessAnotherIsClearlyNearer) {
  // The default range of 9 would leave the first enemy, at 10, out of reach.
  Unit* hero = SpawnArcher(11);
  ASSERT_NE(hero, nullptr);
  // With 1000 health it outlives the shots fired here, so a change of target can only come from
  // the distance rule.
  Unit* first = MakeUnit<Enemy>(BattleSide::Enemy, {{StatType::MaxHp, 1000}}, {0, 0, 10});
  hero->BattleStart();
  Step(kFrame, 3);
  ASSERT_EQ(bc->PlayerTarget.get(), first);

  // 9.6 is not below 10 × 0.95: the hero keeps its target; 9.4 is.
  Unit* near = MakeUnit<Enemy>(BattleSide::Enemy, {{StatType::MaxHp, 1000}}, {0, 0, 9.6f});
  Step(kFrame, 60);
  EXPECT_EQ(bc->PlayerTarget.get(), first);
  near->transform()->SetPosition({0, 0, 9.4f});
  // 9.4 is below the limit of 9.5, and the 60 frames leave the hero time to choose again.
  Step(kFrame, 60);
  EXPECT_EQ(bc->PlayerTarget.get(), near);
}

TEST_F(HeroTest, ShotInFlightEndsQuietlyWhenItsTargetIsGone) {
  Unit* hero = SpawnArcher();
  ASSERT_NE(hero, nullptr);
  // At the edge of the range the flight is long, about 9 / 14 = 0.64 s, so the shot is still far
  // from its target when that disappears.
  Unit* target = MakeUnit<Enemy>(BattleSide::Enemy, {{StatType::MaxHp, 100}}, {0, 0, 9});
  int hits = 0;
  hero->OnBulletHit.Subscribe([&](Unit*) { ++hits; });
  hero->BattleStart();
  for (int frame = 0; frame < 120 && Projectiles().empty(); ++frame) Step(kFrame);
  // Without a shot in the air the two checks at the end would pass for nothing.
  ASSERT_FALSE(Projectiles().empty());
  // Removes the target at once, before the next step, so the projectile's next update already
  // finds it gone.
  engine::DestroyImmediate(target->gameObject());
  Step(kFrame, 60);
  EXPECT_EQ(hits, 0);
  EXPECT_TRUE(Projectiles().empty());
}

}  // namespace
}  // namespace varnok::test
