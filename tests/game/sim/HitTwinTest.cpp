// The twins that act on events or once: the shocker on the hero's bullet hits, the stats
// perk on the battle's perk bonuses; and the ricochet, which has no twin.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "game/perks/ricochet/Perk_Ricochet.h"
#include "game/perks/ricochet/Perk_Shoker.h"
#include "game/perks/stats/Perk_Stats.h"
#include "tests/support/SimFixture.h"

namespace varnok::test {
namespace {

constexpr float kTough = 1e6f;

// Always shocks for 80, halving along the chain; links up to 1.5 long.
std::shared_ptr<Perk_Shoker> Shocker(float stepCount = 3, float activateChance = 1) {
  auto perk = std::make_shared<Perk_Shoker>();
  perk->activateChance = activateChance;
  perk->damageConst = 80;
  perk->stepRange = 1.5f;
  perk->stepCount = stepCount;
  perk->damageStepFade = 0.5f;
  return perk;
}

class HitTwinTest : public ::testing::Test, protected SimFixture {
 protected:
  using SimFixture::Run;  // not the test's own

  std::unique_ptr<SimBattle> battle = Battle();
  // The perk outlives its twin, as the asset database's perks do in a game: a twin reads
  // its perk's tuning fields every step.
  std::shared_ptr<const APerk> applied;
  std::shared_ptr<ISimPerkImpl> twin;

  void Apply(std::shared_ptr<const APerk> perk) {
    applied = std::move(perk);
    twin = ApplyTwin(*battle, *applied);
  }
  float Lost(SimEnemyRef ref, float hp = kTough) const { return hp - HpOf(*battle, ref); }
  // A row of enemies 1 apart along x from x = 3: each link of a chain has one way on.
  std::vector<SimEnemyRef> Row(int count) {
    std::vector<SimEnemyRef> row;
    for (int i = 0; i < count; ++i) row.push_back(Place(*battle, {3.0f + float(i), 0, 0}, kTough));
    return row;
  }
  // The hero fires one bullet at its nearest enemy and the battle runs until it lands.
  void FireOnce() {
    battle->Hero().CurrentStats[StatType::AttackSpeed] = 2;
    for (int step = 0; step < 120 && battle->BulletsInFlight() == 0; ++step) battle->Step(1.0f / 60);
    battle->Hero().CurrentStats[StatType::AttackSpeed] = 0;
    ASSERT_EQ(battle->BulletsInFlight(), 1u);
    for (int step = 0; step < 600 && battle->BulletsInFlight() != 0; ++step) battle->Step(1.0f / 60);
    ASSERT_EQ(battle->BulletsInFlight(), 0u);
  }
};

// --- Shocker --------------------------------------------------------------------------------

TEST_F(HitTwinTest, AHeroBulletShocksTheStruckEnemyAndStepCountMoreFadingAlongTheChain) {
  const std::vector<SimEnemyRef> row = Row(6);
  Apply(Shocker(3));
  FireOnce();

  // The bullet's 10 and the full shock on the struck enemy, then three more links: one
  // enemy more than a live chain of stepCount 3 reaches.
  EXPECT_FLOAT_EQ(Lost(row[0]), 10 + 80);
  EXPECT_FLOAT_EQ(Lost(row[1]), 40);
  EXPECT_FLOAT_EQ(Lost(row[2]), 20);
  EXPECT_FLOAT_EQ(Lost(row[3]), 10);
  EXPECT_FLOAT_EQ(Lost(row[4]), 0);
  EXPECT_FLOAT_EQ(Lost(row[5]), 0);
}

TEST_F(HitTwinTest, AFractionalStepCountRoundsTheChainUp) {
  const std::vector<SimEnemyRef> row = Row(4);
  Apply(Shocker(1.5f));
  battle->OnBulletHit.Raise(row[0], *battle);
  EXPECT_FLOAT_EQ(Lost(row[2]), 20);
  EXPECT_FLOAT_EQ(Lost(row[3]), 0);
}

TEST_F(HitTwinTest, AStruckEnemyWithNoNeighbourInReachIsNotShocked) {
  const SimEnemyRef alone = Place(*battle, {3, 0, 0}, kTough);
  const SimEnemyRef far = Place(*battle, {4.6f, 0, 0}, kTough);
  Apply(Shocker());
  for (int i = 0; i < 5; ++i) battle->OnBulletHit.Raise(alone, *battle);
  EXPECT_FLOAT_EQ(Lost(alone), 0);
  EXPECT_FLOAT_EQ(Lost(far), 0);
}

TEST_F(HitTwinTest, AChainNeverTakesTheSameEnemyTwice) {
  const SimEnemyRef a = Place(*battle, {3, 0, 0}, kTough);
  const SimEnemyRef b = Place(*battle, {4, 0, 0}, kTough);
  Apply(Shocker(4));
  battle->OnBulletHit.Raise(a, *battle);
  EXPECT_FLOAT_EQ(Lost(a), 80);
  EXPECT_FLOAT_EQ(Lost(b), 40);
}

TEST_F(HitTwinTest, AKillingBulletStillShocksOnFromWhereTheEnemyFell) {
  const SimEnemyRef weak = Place(*battle, {3, 0, 0}, 5);
  const SimEnemyRef next = Place(*battle, {4, 0, 0}, kTough);
  const SimEnemyRef last = Place(*battle, {5, 0, 0}, kTough);
  Apply(Shocker(3));
  FireOnce();

  ASSERT_EQ(battle->Get(weak), nullptr);  // the bullet killed it
  // The fallen enemy's share (80) went nowhere; the chain went on from its place.
  EXPECT_FLOAT_EQ(Lost(next), 40);
  EXPECT_FLOAT_EQ(Lost(last), 20);
}

TEST_F(HitTwinTest, AHitWhoseEnemySlotWasTakenAgainStartsNoChain) {
  const SimEnemyRef gone = Place(*battle, {3, 0, 0}, 5);
  battle->ProcessDamageEnemy(gone, 10);
  const SimEnemyRef newcomer = Place(*battle, {30, 0, 0}, kTough);
  ASSERT_EQ(newcomer.index, gone.index);  // the freed slot went to the newcomer
  const SimEnemyRef nearGone = Place(*battle, {4, 0, 0}, kTough);
  const SimEnemyRef nearNewcomer = Place(*battle, {31, 0, 0}, kTough);
  Apply(Shocker());
  battle->OnBulletHit.Raise(gone, *battle);
  for (const SimEnemyRef ref : {newcomer, nearGone, nearNewcomer}) EXPECT_FLOAT_EQ(Lost(ref), 0);
}

struct ChanceCase {
  float activateChance;
  int shocks;  // of 20 hits
};

class ShockerChanceTest : public HitTwinTest, public ::testing::WithParamInterface<ChanceCase> {};

TEST_P(ShockerChanceTest, ActivateChanceGatesEveryHit) {
  const std::vector<SimEnemyRef> row = Row(2);
  Apply(Shocker(1, GetParam().activateChance));
  for (int i = 0; i < 20; ++i) battle->OnBulletHit.Raise(row[0], *battle);
  EXPECT_FLOAT_EQ(Lost(row[1]), 40.0f * float(GetParam().shocks));
}

INSTANTIATE_TEST_SUITE_P(Chances, ShockerChanceTest, ::testing::Values(ChanceCase{1, 20}, ChanceCase{0, 0}));

TEST_F(HitTwinTest, TheShockerListensWithoutJoiningTheUpdateListUntilRemoved) {
  const std::vector<SimEnemyRef> row = Row(2);
  Apply(Shocker(1));
  EXPECT_TRUE(battle->UpdateObjects.empty());
  battle->OnBulletHit.Raise(row[0], *battle);
  twin->OnRemove(*battle);
  battle->OnBulletHit.Raise(row[0], *battle);
  EXPECT_FLOAT_EQ(Lost(row[1]), 40);
  EXPECT_TRUE(battle->OnBulletHit.Empty());
}

// A cluster where every link has several ways on, a coin-flip chance and rounding.
std::vector<float> PlayCluster(SimFixture& fixture, int seed) {
  fixture.setup.seed = seed;
  auto battle = fixture.Battle();
  std::vector<SimEnemyRef> cluster;
  for (int i = 0; i < 9; ++i) cluster.push_back(SimFixture::Place(*battle, {float(i % 3), 0, float(i / 3)}, 400));
  auto perk = Shocker(4, 0.5f);
  perk->damageConst = 7.3f;
  perk->damageStepFade = 0.77f;
  const auto twin = perk->CreateSimImpl(nullptr);
  twin->OnApply(*battle);
  for (int i = 0; i < 30; ++i) battle->OnBulletHit.Raise(cluster[size_t(i % 9)], *battle);

  std::vector<float> hp;
  for (const SimEnemyRef ref : cluster) hp.push_back(SimFixture::HpOf(*battle, ref));
  hp.push_back(float(battle->RandomGen().State() % 1000003));
  return hp;
}

TEST(HitTwinSeed, TheSameSeedShocksTheSameChains) {
  SimFixture fixture;
  const std::vector<float> first = PlayCluster(fixture, 3);
  EXPECT_EQ(PlayCluster(fixture, 3), first);
  EXPECT_NE(PlayCluster(fixture, 4), first);
}

// --- Ricochet -------------------------------------------------------------------------------

TEST(RicochetTwin, ASimulatedBattleThatTakesARicochetFails) {
  SimFixture fixture;
  auto ricochet = std::make_shared<Perk_Ricochet>();
  ricochet->title = "Ricochet";
  fixture.setup.perks = {ricochet};
  auto battle = fixture.Battle();
  EXPECT_THROW(battle->AddPerk(), PerkSimNotImplemented);
}

// --- Stats ----------------------------------------------------------------------------------

std::shared_ptr<Perk_Stats> StatsPerk(std::vector<StatData> entries, std::shared_ptr<APerk> follow = nullptr) {
  auto perk = std::make_shared<Perk_Stats>();
  perk->StatDatas = std::move(entries);
  perk->followPerk = std::move(follow);
  return perk;
}

TEST(StatsTwin, TakenInBattleItsEntriesAllCountAndTheNextLevelReplacesThem) {
  SimFixture fixture;
  const auto first = StatsPerk({{StatType::BonusDamage, 5}, {StatType::BonusDamage, 3}});
  const auto second = StatsPerk({{StatType::BonusDamage, 20}}, first);
  fixture.setup.perks = {first, second};
  auto battle = fixture.Battle();

  battle->AddPerk();  // only the first level can be offered
  EXPECT_FLOAT_EQ(battle->Hero().CurrentStats.BonusDamage(), 10 + 5 + 3);
  EXPECT_TRUE(battle->UpdateObjects.empty());
  battle->AddPerk();
  EXPECT_FLOAT_EQ(battle->Hero().CurrentStats.BonusDamage(), 10 + 20);
  EXPECT_EQ(battle->perkStats, (std::vector<StatData>{{StatType::BonusDamage, 20}}));
}

TEST(StatsTwin, RemovingOneLevelLeavesTheBonusesOfOtherStatsPerks) {
  SimFixture fixture;
  auto battle = fixture.Battle();
  const auto mine = StatsPerk({{StatType::BonusDamage, 5}});
  const auto other = StatsPerk({{StatType::Range, 2}, {StatType::BonusDamage, 5}});
  const auto mineTwin = mine->CreateSimImpl(nullptr);
  const auto otherTwin = other->CreateSimImpl(nullptr);
  mineTwin->OnApply(*battle);
  otherTwin->OnApply(*battle);
  mineTwin->OnRemove(*battle);

  ASSERT_EQ(battle->perkStats.size(), 2u);
  EXPECT_EQ(std::count(battle->perkStats.begin(), battle->perkStats.end(), StatData{StatType::Range, 2}), 1);
  EXPECT_EQ(std::count(battle->perkStats.begin(), battle->perkStats.end(), StatData{StatType::BonusDamage, 5}), 1);
  battle->CalculateHeroStats();
  EXPECT_FLOAT_EQ(battle->Hero().CurrentStats.Range(), 10 + 2);
}

}  // namespace
}  // namespace varnok::test
