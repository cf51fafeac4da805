// The twins of the two burst perks, lightning shot and meteor rain, in a quiet simulated
// battle: who their strikes and meteors hit, and that both keep the burst clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/perks/lightning/Perk_LightningShot.h"
#include "game/perks/meteor/Perk_MeteorRain.h"
#include "tests/support/SimFixture.h"

namespace varnok::test {
namespace {

constexpr float kStep = 1.0f / 60;
constexpr float kTough = 1e6f;  // enemies that never die in these tests

// Three strikes of BonusDamage (10) + 5, one burst only; the hero's Range is 10.
std::shared_ptr<Perk_LightningShot> Lightning(float nearbyChance, float rangeMod = 0.5f) {
  auto perk = std::make_shared<Perk_LightningShot>();
  perk->damageMod = 1;
  perk->damageConst = 5;
  perk->shotsCount = 3;
  perk->startCooldown = 0.5f;
  perk->cooldown = 100;
  perk->duration = 2;
  perk->rangeMod = rangeMod;
  perk->nearbyChance = nearbyChance;
  perk->minRandomShotDelay = 0.1f;
  perk->maxRandomShotDelay = 0.2f;
  return perk;
}

// One meteor of BonusDamage (10) × 2, landing on the hero a second after its launch in the
// first step, with a circle of 2.
std::shared_ptr<Perk_MeteorRain> Meteor() {
  auto perk = std::make_shared<Perk_MeteorRain>();
  perk->damageMod = 2;
  perk->damageDelay = 1;
  perk->damageRadius = 2;
  perk->startCooldown = kStep / 2;
  perk->cooldown = 100;
  perk->duration = 2;
  perk->shotsCount = 1;
  return perk;
}

float Lost(const SimBattle& battle, SimEnemyRef ref, float hp = kTough) { return hp - SimFixture::HpOf(battle, ref); }

class BurstTwinTest : public ::testing::Test, protected SimFixture {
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
  SimEnemyRef Tough(engine::Vector3 pos) { return Place(*battle, pos, kTough); }
  // An enemy that walks to the hero at `speed`.
  SimEnemyRef Walker(engine::Vector3 pos, float speed) {
    UnitData unit;
    unit.Hp = kTough;
    unit.moveSpeed = speed;
    return battle->PlaceEnemy(unit, pos);
  }
};

// --- Lightning shot -------------------------------------------------------------------------

TEST_F(BurstTwinTest, LightningWithNearbyChanceOneStrikesOnlyTheEnemyNearestTheHero) {
  // Away from the origin: the reach (0.5 × Range = 5) is measured from the hero.
  battle->Hero().Pos = {20, 0, 0};
  const SimEnemyRef nearest = Tough({23, 0, 0});
  const SimEnemyRef farther = Tough({20, 0, 4.5f});
  const SimEnemyRef outside = Tough({26, 0, 0});
  const SimEnemyRef atOrigin = Tough({0, 0, 0});
  Apply(Lightning(1));
  Run(*battle, 3);

  EXPECT_FLOAT_EQ(Lost(*battle, nearest), 3 * 15);
  EXPECT_FLOAT_EQ(Lost(*battle, farther), 0);
  EXPECT_FLOAT_EQ(Lost(*battle, outside), 0);
  EXPECT_FLOAT_EQ(Lost(*battle, atOrigin), 0);
}

TEST_F(BurstTwinTest, LightningWithNearbyChanceZeroSpreadsOverEveryEnemyInReach) {
  const SimEnemyRef a = Tough({3, 0, 0});
  const SimEnemyRef b = Tough({0, 0, -4.5f});
  const SimEnemyRef c = Tough({-4, 0, 0});
  const SimEnemyRef outside = Tough({5.5f, 0, 0});
  auto perk = Lightning(0);
  perk->shotsCount = 60;
  perk->minRandomShotDelay = perk->maxRandomShotDelay = 0.02f;
  Apply(perk);
  Run(*battle, 3);

  for (const SimEnemyRef ref : {a, b, c}) EXPECT_GT(Lost(*battle, ref), 5 * 15) << "slot " << ref.index;
  EXPECT_FLOAT_EQ(Lost(*battle, a) + Lost(*battle, b) + Lost(*battle, c), 60 * 15);
  EXPECT_FLOAT_EQ(Lost(*battle, outside), 0);
}

TEST_F(BurstTwinTest, LightningStrikesFoundNoTargetForAreLostAndTheBurstStillEnds) {
  const SimEnemyRef outside = Tough({8, 0, 0});
  Apply(Lightning(1));
  const auto* lightning = static_cast<const Perk_LightningShot::SimLightningShotController*>(twin.get());
  Run(*battle, 3);
  EXPECT_EQ(lightning->State().shotsLeft, 0);  // every strike went, at nothing
  EXPECT_FALSE(lightning->State().InBurst());
  EXPECT_NEAR(lightning->State().currentCooldown, 99.5f, 0.05f);  // ended at 2.5 s

  // Someone in reach now gets nothing until the next burst.
  const SimEnemyRef inside = Tough({2, 0, 0});
  Run(*battle, 5);
  EXPECT_FLOAT_EQ(Lost(*battle, inside), 0);
  EXPECT_FLOAT_EQ(Lost(*battle, outside), 0);
}

TEST_F(BurstTwinTest, TheFirstStrikeAndTheFirstMeteorComeInTheStepTheBurstStarts) {
  const SimEnemyRef target = Tough({1, 0, 0});
  auto lightningPerk = Lightning(1);
  Apply(lightningPerk);
  const auto* lightning = static_cast<const Perk_LightningShot::SimLightningShotController*>(twin.get());
  auto meteorPerk = Meteor();
  meteorPerk->startCooldown = lightningPerk->startCooldown;
  const auto meteorTwin = meteorPerk->CreateSimImpl(nullptr);
  meteorTwin->OnApply(*battle);
  const auto* meteor = static_cast<const Perk_MeteorRain::SimMeteorRainController*>(meteorTwin.get());

  int steps = 0;
  while (!lightning->State().InBurst() && steps < 120) {
    EXPECT_FLOAT_EQ(Lost(*battle, target), 0);
    EXPECT_EQ(meteor->Falling(), 0u);
    battle->Step(kStep);
    ++steps;
  }
  ASSERT_TRUE(lightning->State().InBurst());
  EXPECT_TRUE(meteor->State().InBurst());
  EXPECT_EQ(steps, 30);  // 0.5 s
  EXPECT_FLOAT_EQ(Lost(*battle, target), 15);
  EXPECT_EQ(meteor->Falling(), 1u);
}

// --- Meteor rain ----------------------------------------------------------------------------

TEST_F(BurstTwinTest, MeteorsLandOnTheRingAroundTheHeroNeverCloser) {
  // Ring 5 to 8 (0.5 to 0.8 of Range 10), circles of 1.5: an enemy at 3 or closer, or at
  // 10 or farther, is out of every circle; the ring's own enemies are hit.
  std::vector<SimEnemyRef> inner, ring, outer;
  for (int i = 0; i < 8; ++i) {
    const float angle = 0.785398f * float(i);
    const engine::Vector3 dir{std::cos(angle), 0, std::sin(angle)};
    inner.push_back(Tough(dir * 3.0f));
    ring.push_back(Tough(dir * 6.5f));
    outer.push_back(Tough(dir * 10.0f));
  }
  inner.push_back(Tough({0, 0, 0}));
  auto perk = Meteor();
  perk->minSpawnRange = 0.5f;
  perk->maxSpawnRange = 0.8f;
  perk->damageRadius = 1.5f;
  perk->damageDelay = 0.2f;
  perk->shotsCount = 200;
  perk->minRandomShotDelay = perk->maxRandomShotDelay = 0.01f;
  Apply(perk);
  Run(*battle, 3);

  float ringLost = 0;
  for (const SimEnemyRef ref : ring) ringLost += Lost(*battle, ref);
  EXPECT_GT(ringLost, 20 * 20);
  for (const auto* group : {&inner, &outer})
    for (const SimEnemyRef ref : *group) EXPECT_FLOAT_EQ(Lost(*battle, ref), 0) << "slot " << ref.index;
}

TEST_F(BurstTwinTest, AMeteorHitsWhoWalkedIntoItsCircleNotWhoWalkedOutWithTheBonusAtTheImpact) {
  // Launched in the first step onto the hero at the origin; then the hero steps aside to
  // x = 20 and both walkers follow it along x at 3 per second.
  const SimEnemyRef walksIn = Walker({-4, 0, 0}, 3);
  const SimEnemyRef walksOut = Walker({1, 0, 0}, 3);
  Apply(Meteor());
  battle->Step(kStep);
  const auto* meteor = static_cast<const Perk_MeteorRain::SimMeteorRainController*>(twin.get());
  ASSERT_EQ(meteor->Falling(), 1u);
  battle->Hero().Pos = {20, 0, 0};
  battle->Hero().CurrentStats[StatType::BonusDamage] = 30;
  Run(*battle, 1.1f);

  EXPECT_EQ(meteor->Falling(), 0u);
  EXPECT_FLOAT_EQ(Lost(*battle, walksIn), 2 * 30);
  EXPECT_FLOAT_EQ(Lost(*battle, walksOut), 0);
}

TEST_F(BurstTwinTest, AMeteorLandsExactlyAfterItsDelayLikeADelayedAction) {
  const SimEnemyRef target = Tough({1, 0, 0});
  auto perk = Meteor();
  perk->damageDelay = 0.25f;
  Apply(perk);
  bool delayed = false;
  battle->Step(kStep);  // the launch
  battle->DelayAction(perk->damageDelay, [&] { delayed = true; });
  for (int step = 0; step < 60 && !delayed; ++step) {
    EXPECT_FLOAT_EQ(Lost(*battle, target), 0);
    battle->Step(kStep);
  }
  ASSERT_TRUE(delayed);
  EXPECT_FLOAT_EQ(Lost(*battle, target), 20);
}

TEST_F(BurstTwinTest, ARemovedMeteorTwinStopsItsBurstsButItsMeteorsInTheAirStillLand) {
  const SimEnemyRef target = Tough({1, 0, 0});
  auto perk = Meteor();
  perk->shotsCount = 5;
  perk->minRandomShotDelay = perk->maxRandomShotDelay = 0.1f;
  Apply(perk);
  Run(*battle, 0.15f);  // two launched
  twin->OnRemove(*battle);
  Run(*battle, 3);
  EXPECT_FLOAT_EQ(Lost(*battle, target), 2 * 20);
  EXPECT_TRUE(battle->UpdateObjects.empty());
}

// --- Both: the burst clock and the seed -----------------------------------------------------

enum class Twin { Lightning, Meteor };

struct ClockCase {
  const char* name;
  Twin twin;
  float startCooldown;
  float cooldown;
  int bursts;  // in 10 s, two shots each
};

// Two shots 0.1 s apart in bursts of 0.5 s, both sure to hit one enemy next to the hero.
std::shared_ptr<APerk> ClockPerk(const ClockCase& c) {
  if (c.twin == Twin::Lightning) {
    auto perk = Lightning(1);
    perk->damageMod = 0;
    perk->damageConst = 1;
    perk->shotsCount = 2;
    perk->startCooldown = c.startCooldown;
    perk->cooldown = c.cooldown;
    perk->duration = 0.5f;
    perk->minRandomShotDelay = perk->maxRandomShotDelay = 0.1f;
    return perk;
  }
  auto perk = Meteor();
  perk->damageMod = 0;
  perk->damageConst = 1;
  perk->damageDelay = 0;
  perk->shotsCount = 2;
  perk->startCooldown = c.startCooldown;
  perk->cooldown = c.cooldown;
  perk->duration = 0.5f;
  perk->minRandomShotDelay = perk->maxRandomShotDelay = 0.1f;
  return perk;
}

class BurstClockTest : public BurstTwinTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(BurstClockTest, BurstsFollowTheSharedClock) {
  const SimEnemyRef target = Tough({1, 0, 0});
  Apply(ClockPerk(GetParam()));
  Run(*battle, 10);
  EXPECT_FLOAT_EQ(Lost(*battle, target), 2.0f * float(GetParam().bursts));
}

// Bursts start at 0.2, 1.7, 3.2 ... (0.5 s of burst, 1 s of cooldown): seven in 10 s.
INSTANTIATE_TEST_SUITE_P(
    Twins, BurstClockTest,
    ::testing::Values(ClockCase{"LightningRepeats", Twin::Lightning, 0.2f, 1, 7},
                      ClockCase{"LightningCooldownZeroBurstsOnce", Twin::Lightning, 0.2f, 0, 1},
                      ClockCase{"LightningStartCooldownZeroNeverBursts", Twin::Lightning, 0, 1, 0},
                      ClockCase{"MeteorRepeats", Twin::Meteor, 0.2f, 1, 7},
                      ClockCase{"MeteorCooldownZeroBurstsOnce", Twin::Meteor, 0.2f, 0, 1},
                      ClockCase{"MeteorStartCooldownBelowZeroNeverBursts", Twin::Meteor, -1, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A busy battle of both twins: random targets, delays, landing points and rounding.
struct Outcome {
  std::vector<float> hp;
  uint64_t randomState = 0;
  bool operator==(const Outcome&) const = default;
};

Outcome PlayBoth(SimFixture& fixture, int seed) {
  fixture.setup.seed = seed;
  auto battle = fixture.Battle();
  std::vector<SimEnemyRef> enemies;
  for (int i = 0; i < 12; ++i)
    enemies.push_back(SimFixture::Place(*battle, {float(i % 4) * 2 - 3, 0, float(i / 4) * 2.5f - 2.5f}, 500));
  auto lightning = Lightning(0.5f, 0.6f);
  lightning->damageMod = 0.37f;
  lightning->shotsCount = 20;
  lightning->cooldown = 0.7f;
  lightning->minRandomShotDelay = 0.03f;
  auto meteor = Meteor();
  meteor->damageMod = 0.53f;
  meteor->damageDelay = 0.4f;
  meteor->shotsCount = 12;
  meteor->cooldown = 0.5f;
  meteor->minSpawnRange = 0.1f;
  meteor->maxSpawnRange = 0.5f;
  meteor->minRandomShotDelay = 0.05f;
  meteor->maxRandomShotDelay = 0.3f;
  const auto lightningTwin = lightning->CreateSimImpl(nullptr);
  const auto meteorTwin = meteor->CreateSimImpl(nullptr);
  lightningTwin->OnApply(*battle);
  meteorTwin->OnApply(*battle);
  SimFixture::Run(*battle, 8);

  Outcome outcome;
  for (const SimEnemyRef ref : enemies) outcome.hp.push_back(SimFixture::HpOf(*battle, ref));
  outcome.randomState = battle->RandomGen().State();
  return outcome;
}

TEST(BurstTwinSeed, TheSameSeedPlaysTheSameBattle) {
  SimFixture fixture;
  const Outcome first = PlayBoth(fixture, 11);
  EXPECT_EQ(PlayBoth(fixture, 11), first);
  // The twins really played: someone was hurt, and not everyone alike.
  EXPECT_LT(*std::min_element(first.hp.begin(), first.hp.end()), 500);
  EXPECT_NE(PlayBoth(fixture, 12), first);
}

}  // namespace
}  // namespace varnok::test
