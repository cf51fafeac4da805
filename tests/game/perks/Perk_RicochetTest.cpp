// Ricochet and shocker: what the hero's bullet hits set off, hop by hop or link by link.
#include "game/perks/ricochet/Perk_Ricochet.h"

#include <gtest/gtest.h>

#include "game/perks/ricochet/Perk_Shoker.h"
#include "tests/game/perks/ContractTest.h"

namespace varnok::test {
namespace {

// Halving gives 80, 40, 20 and 10, so the expected sums carry no rounding.
constexpr float kHit = 80;  // the first link's damage; fading by half keeps every step whole

class ShockerTest : public PerkBattleTest {
 protected:
  std::shared_ptr<Perk_Shoker> MakePerk(float chance = 1) {
    auto perk = std::make_shared<Perk_Shoker>();
    perk->statName = "shocker";
    perk->activateChance = chance;
    perk->damageConst = kHit;
    perk->stepRange = 1.5f;
    perk->stepCount = 3;
    perk->damageStepFade = 0.5f;
    perk->lightningTime = 0.2f;
    perk->lightningTemplate = Template("perks/ricochet/shock_bolt");
    perk->shockFX = Template("perks/lightning/shock");
    return perk;
  }
  // Raises the hero's hit event without a bullet, so whatever an enemy loses here comes from the
  // perk and not from the hit.
  void Hit(Unit* enemy) { HeroUnit().OnBulletHit.Invoke(enemy); }
};

TEST_F(ShockerTest, AShockRunsDownAChainOfStepCountEnemiesWithFadingDamage) {
  StartBattle();
  // A row one unit apart: each link reaches only the next one.
  Unit* a = PlaceEnemy({0, 0, 1});
  Unit* b = PlaceEnemy({0, 0, 2});
  Unit* c = PlaceEnemy({0, 0, 3});
  Unit* d = PlaceEnemy({0, 0, 4});
  const auto perk = MakePerk();
  perk->Apply();
  const uint64_t bolts = Played("LineEffect");
  Hit(a);
  // Checked with no frame stepped: the whole chain deals its damage inside the hit event, and only
  // the bolts take time to show.
  EXPECT_FLOAT_EQ(Lost(a), kHit);
  EXPECT_FLOAT_EQ(Lost(b), kHit / 2);
  EXPECT_FLOAT_EQ(Lost(c), kHit / 4);
  EXPECT_FLOAT_EQ(Lost(d), 0);  // past the chain's length
  // 80 + 40 + 20 = 140, which is 1.75 times the first link.
  EXPECT_FLOAT_EQ(Damage("shocker"), kHit * 1.75f);
  Step(2);
  EXPECT_EQ(Played("LineEffect") - bolts, 3u);  // hero to a, a to b, b to c
  // Longer than the bolts' lightningTime of 0.2 s, so they must all be gone.
  StepSeconds(0.3f);
  EXPECT_EQ(LiveEffects("LineEffect"), 0);
}

TEST_F(ShockerTest, TheChanceDecidesEveryHitAndARemovedPerkNoLongerListens) {
  StartBattle();
  // Enough health to outlast five shocks of 80, and with no neighbour each chain stays a single
  // link.
  Unit* a = PlaceEnemy({0, 0, 1}, 1e6f);
  struct Case {
    float chance;
    float lost;
  };
  for (const Case c : {Case{0, 0}, Case{1, 5 * kHit}}) {
    const auto perk = MakePerk(c.chance);
    perk->Apply();
    // The same enemy serves both cases and keeps its losses, so each case measures from its own
    // start.
    const float before = Lost(a);
    for (int i = 0; i < 5; ++i) Hit(a);
    EXPECT_FLOAT_EQ(Lost(a) - before, c.lost) << c.chance;
    perk->Remove();
    Hit(a);
    EXPECT_FLOAT_EQ(Lost(a) - before, c.lost) << c.chance;
  }
}

TEST_F(ShockerTest, AHitOnAnEnemyAlreadyDeadStillShocksItsNeighbours) {
  StartBattle();
  Unit* a = PlaceEnemy({0, 0, 1}, 1);
  Unit* b = PlaceEnemy({0, 0, 2});
  const auto perk = MakePerk();
  perk->Apply();
  // Kills under another source name, so the "shocker" total below holds only what the perk dealt.
  Bc().ProcessDamage(nullptr, 10, a, "test");
  ASSERT_FALSE(a->Alive());
  Hit(a);
  // The dead enemy still takes up the first link, so its neighbour gets the faded 40 and not the
  // full 80. The dead one's own 80 is not counted in the total.
  EXPECT_FLOAT_EQ(Lost(b), kHit / 2);
  EXPECT_FLOAT_EQ(Damage("shocker"), kHit / 2);
}

TEST(ShockerChainTest, TheChainGrowsFromItsLastMemberAndNeverRepeatsOne) {
  Perk_Shoker perk;
  // Just over the spacing of 1, so a link reaches the next point on either side but not the one
  // after.
  perk.stepRange = 1.1f;
  perk.stepCount = 2.5f;  // a fractional count rounds up
  const std::vector<engine::Vector3> at{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
  const std::vector<int> pool{0, 1, 2, 3, 4};
  engine::RandomGenerator random(1);
  std::vector<int> candidates;
  std::vector<int> chain{0};  // from the row's end each link has one way on
  perk.GrowChain(chain, std::span<const int>(pool), [&](int i) { return at[static_cast<size_t>(i)]; }, random,
                 candidates);
  // 2.5 rounds up to three new members after the given start, so the chain ends at 3 and leaves 4
  // out.
  EXPECT_EQ(chain, (std::vector<int>{0, 1, 2, 3}));

  // From the middle a chain may run into its own members and stop early.
  for (uint32_t seed = 0; seed < 20; ++seed) {
    engine::RandomGenerator r(seed);
    std::vector<int> grown{2};
    // The candidates vector comes back with whatever the last call left in it, so GrowChain must
    // not rely on it being empty. A walk such as 2, 1, 0 ends at three members, because the only
    // point in reach of 0 is already taken.
    perk.GrowChain(grown, std::span<const int>(pool), [&](int i) { return at[static_cast<size_t>(i)]; }, r, candidates);
    EXPECT_LE(grown.size(), 4u);
    // Sorting is needed to bring repeats together for std::unique, but the distance check below
    // needs the order of growth, so a copy is sorted.
    std::vector<int> sorted = grown;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end());
    // Each member must lie one unit from the one just before it, which fails if a link grows from
    // an earlier member.
    for (size_t i = 1; i < grown.size(); ++i)
      EXPECT_FLOAT_EQ(engine::Vector3::Distance(at[static_cast<size_t>(grown[i])], at[static_cast<size_t>(grown[i - 1])]), 1);
  }
}

TEST(RicochetFlightTest, AHopTakesItsDistanceOverTheSpeedAndAStillBulletArrivesAtOnce) {
  Perk_Ricochet perk;
  perk.bulletSpeed = 4;
  EXPECT_FLOAT_EQ(perk.FlightTime(2), 0.5f);
  // Dividing by this speed would give an infinite flight, so zero has to be handled on its own.
  perk.bulletSpeed = 0;
  EXPECT_FLOAT_EQ(perk.FlightTime(2), 0);
}

class RicochetTest : public PerkBattleTest {
 protected:
  std::shared_ptr<Perk_Ricochet> MakePerk() {
    auto perk = std::make_shared<Perk_Ricochet>();
    perk->statName = "ricochet";
    perk->activateChance = 1;
    perk->damageConst = kHit;
    perk->stepRange = 2;
    perk->stepCount = 4;
    perk->damageStepFade = 0.5f;
    perk->bulletSpeed = 30;
    perk->bulletTemplate = Template("perks/ricochet/bullet");
    perk->hitFX = Template("perks/ricochet/hit");
    return perk;
  }
  // Counts bullets in flight by name among the children of the unit holder. With no holder the
  // count is zero.
  int Bullets() {
    int count = 0;
    engine::Transform* holder = Gm().UnitHolder();
    for (int i = 0; holder && i < holder->childCount(); ++i)
      count += holder->GetChild(i)->gameObject()->name().starts_with("RicochetBullet") ? 1 : 0;
    return count;
  }
  void Hit(Unit* enemy) { HeroUnit().OnBulletHit.Invoke(enemy); }
};

TEST_F(RicochetTest, TwoEnemiesAloneBounceTheBulletBetweenThemForEveryHop) {
  StartBattle();
  Unit* a = PlaceEnemy({0, 0, 1});
  // 1.5 units from a, inside the stepRange of 2. At speed 30 a hop takes 0.05 s, so a bullet is
  // still in the air after one frame and all four hops fit in the second that follows.
  Unit* b = PlaceEnemy({0, 0, 2.5f});
  const auto perk = MakePerk();
  perk->Apply();
  Hit(a);
  Step(1);
  EXPECT_EQ(Bullets(), 1);
  StepSeconds(1);
  // Hops a→b, b→a, a→b, b→a, the damage halving after each.
  EXPECT_FLOAT_EQ(Lost(b), kHit + kHit / 4);
  // The enemy that was hit is only where the chain starts and takes nothing then. It loses 40 and
  // 10 on the way back, while b loses 80 and 20.
  EXPECT_FLOAT_EQ(Lost(a), kHit / 2 + kHit / 8);
  EXPECT_FLOAT_EQ(Damage("ricochet"), kHit * (1 + 0.5f + 0.25f + 0.125f));
  EXPECT_EQ(Bullets(), 0);
}

TEST_F(RicochetTest, ATargetThatDiesInFlightEndsTheChainAtOnce) {
  StartBattle();
  Unit* a = PlaceEnemy({0, 0, 1});
  Unit* b = PlaceEnemy({0, 0, 2.5f});
  auto perk = MakePerk();
  perk->bulletSpeed = 1;  // 1.5 s to reach b
  perk->Apply();
  Hit(a);
  StepSeconds(0.5f);
  ASSERT_EQ(Bullets(), 1);
  // The bullet has flown 0.5 of its 1.5 s. Killing b under another source keeps the "ricochet"
  // total at zero unless the bullet still lands.
  Bc().ProcessDamage(nullptr, 1e6f, b, "test");
  Step(2);
  EXPECT_EQ(Bullets(), 0);
  // Longer than the rest of the flight, so a late hit or a new hop towards a would show up in the
  // checks below.
  StepSeconds(2);
  EXPECT_FLOAT_EQ(Damage("ricochet"), 0);
  EXPECT_FLOAT_EQ(Lost(a), 0);
}

TEST_F(RicochetTest, EachSuccessStartsCountChainsAndAForfeitEndsThemQuietly) {
  StartBattle();
  Unit* a = PlaceEnemy({0, 0, 1});
  Unit* b = PlaceEnemy({0, 0, 2.5f});
  auto perk = MakePerk();
  perk->count = 2;
  perk->stepCount = 1;
  perk->Apply();
  Hit(a);
  StepSeconds(0.5f);
  // Both chains start from a, and b is the only other enemy, so each brings it a full 80. With one
  // hop per chain nothing returns to a.
  EXPECT_FLOAT_EQ(Lost(b), 2 * kHit);
  EXPECT_FLOAT_EQ(Lost(a), 0);

  // The applied perk is changed in place and the next hit uses the new values. The earlier bullets
  // have landed by now, so the two counted below are both new, and at speed 1 they are still
  // flying when the hero dies.
  perk->stepCount = 4;
  perk->bulletSpeed = 1;
  Hit(a);
  StepSeconds(0.5f);
  ASSERT_EQ(Bullets(), 2);
  Gm().HeroForceDeath();
  Step(120);
  EXPECT_EQ(UnexpectedErrors(), "");
}

}  // namespace
}  // namespace varnok::test
