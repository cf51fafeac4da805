// The simulator twins of the area perks: the fire line, the grenade and the mine, each
// driven as a simulated battle drives it, in the quiet fixture (no spawns, a hero that
// never shoots and never crits, BonusDamage 10, Range 10).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "game/perks/fireline/Perk_FireLine.h"
#include "game/perks/grenade/Perk_Grenade.h"
#include "game/perks/mines/Perk_Mine.h"
#include "tests/support/SimFixture.h"

namespace varnok {
namespace {

using test::SimFixture;

constexpr float kStep = 1.0f / 60;

// The objects of type T the battle steps now, in list order.
template <class T>
std::vector<T*> Stepped(SimBattle& battle) {
  // The pointers are borrowed and the list is a snapshot: after a step, call again to see what was
  // thrown, laid or removed.
  std::vector<T*> found;
  for (ISimUpdate* object : battle.UpdateObjects)
    if (T* typed = dynamic_cast<T*>(object)) found.push_back(typed);
  return found;
}

std::shared_ptr<ISimPerkImpl> Start(const APerk& perk, SimBattle& battle) { return SimFixture::ApplyTwin(battle, perk); }

// --- Fire line ------------------------------------------------------------------------------

std::shared_ptr<Perk_FireLine> FireLine() {
  // On an enemy at full health of 1000 this burns 5 + 0.25 × 1000 + 0.5 × 10 = 260 and leaves 740,
  // the number the tests below look for.
  auto perk = std::make_shared<Perk_FireLine>();
  perk->mobHealthLoss = 0.25f;
  perk->damageMod = 0.5f;
  perk->damageConst = 5;
  return perk;
}

TEST(FireLineTwin, BurnsWhatStandsInTheHerosRangeOnceByItsCurrentHealth) {
  SimFixture fixture;
  auto battle = fixture.Battle();
  // Distances around Range 10: 6 and 8 are inside, exactly 10 still counts, 10.5 does not. The
  // raised enemy is 6 away on the ground but about 10.4 in 3D, so it is spared.
  const SimEnemyRef inside = SimFixture::Place(*battle, {6, 0, 0});
  const SimEnemyRef hurt = SimFixture::Place(*battle, {0, 0, -8});
  const SimEnemyRef edge = SimFixture::Place(*battle, {0, 0, 10});
  const SimEnemyRef outside = SimFixture::Place(*battle, {10.5f, 0, 0});
  const SimEnemyRef above = SimFixture::Place(*battle, {6, 8.5f, 0});  // near on the ground, far in 3D
  // Hurt before the perk starts, so that burning by current health (5 + 200 + 5 = 210) can be told
  // from burning by full health (260).
  battle->ProcessDamageEnemy(hurt, 200);

  auto perk = FireLine();
  auto twin = Start(*perk, *battle);
  // Three seconds hold many checks, so a single burn's loss also shows that standing in the fire
  // does not burn again.
  SimFixture::Run(*battle, 3);

  // 5 + 0.25 × health + 0.5 × 10, the health as it stood at the burn.
  EXPECT_FLOAT_EQ(SimFixture::HpOf(*battle, inside), 1000 - 260);
  EXPECT_FLOAT_EQ(SimFixture::HpOf(*battle, hurt), 800 - 210);
  EXPECT_FLOAT_EQ(SimFixture::HpOf(*battle, edge), 1000 - 260);
  EXPECT_FLOAT_EQ(SimFixture::HpOf(*battle, outside), 1000);
  EXPECT_FLOAT_EQ(SimFixture::HpOf(*battle, above), 1000);
}

TEST(FireLineTwin, ChecksInItsFirstStepThenEveryQuarterSecond) {
  SimFixture fixture;
  auto battle = fixture.Battle();
  const SimEnemyRef early = SimFixture::Place(*battle, {3, 0, 0});
  auto perk = FireLine();
  auto twin = Start(*perk, *battle);

  // Steps of 0.125 s are exact in binary, so two of them bring the 0.25 s countdown to exactly 0
  // with no rounding to blur the edge.
  battle->Step(0.125f);
  EXPECT_LT(SimFixture::HpOf(*battle, early), 1000);
  // Placed after the first check, this enemy has to wait for the next one: the second step leaves
  // 0.125 s on the countdown and the third leaves 0.
  const SimEnemyRef late = SimFixture::Place(*battle, {3, 0, 0});
  battle->Step(0.125f);
  EXPECT_FLOAT_EQ(SimFixture::HpOf(*battle, late), 1000);
  battle->Step(0.125f);  // the countdown reaches exactly 0: that counts
  EXPECT_FLOAT_EQ(SimFixture::HpOf(*battle, late), 740);
}

TEST(FireLineTwin, LeavingAndComingBackBurnsNoMoreButANewEnemyInADeadOnesSlotIsBurnt) {
  SimFixture fixture;
  auto battle = fixture.Battle();
  const SimEnemyRef stays = SimFixture::Place(*battle, {5, 0, 0});
  // With 10 health the burn is 5 + 2.5 + 5 = 12.5, enough to kill it and free its slot.
  const SimEnemyRef weak = SimFixture::Place(*battle, {-3, 0, 0}, 10);
  auto perk = FireLine();
  auto twin = Start(*perk, *battle);
  SimFixture::Run(*battle, 0.5f);
  ASSERT_FALSE(battle->IsAlive(weak));

  // The hero walks off and back: the enemy leaves the range and comes in again.
  battle->Hero().Pos = {50, 0, 0};
  // From x = 50 the enemy at x = 5 is 45 away, well out of Range 10, for a whole second of checks.
  SimFixture::Run(*battle, 1);
  battle->Hero().Pos = {0, 0, 0};
  const SimEnemyRef newcomer = SimFixture::Place(*battle, {-3, 0, 0});
  // Without the reused slot the test would prove nothing: a record kept by index alone would take
  // the newcomer for the enemy already burnt.
  ASSERT_EQ(newcomer.index, weak.index);  // the dead one's slot, a new generation
  SimFixture::Run(*battle, 1);

  // A second burn would take a further 5 + 185 + 5 = 195 and leave 545.
  EXPECT_FLOAT_EQ(SimFixture::HpOf(*battle, stays), 740);
  EXPECT_FLOAT_EQ(SimFixture::HpOf(*battle, newcomer), 740);
  // Three enemies were burnt, yet two records remain: the dead one's does not pile up beside that
  // of the newcomer in its slot.
  EXPECT_EQ(static_cast<Perk_FireLine::SimFireLineContoller&>(*twin).damaged.size(), 2u);
}

TEST(FireLineTwin, ARemovedTwinBurnsNoMore) {
  SimFixture fixture;
  auto battle = fixture.Battle();
  auto perk = FireLine();
  auto twin = Start(*perk, *battle);
  SimFixture::Run(*battle, 0.5f);
  twin->OnRemove(*battle);
  // Placed only after the removal and well within range, so any loss would have to come from a
  // twin still at work.
  const SimEnemyRef enemy = SimFixture::Place(*battle, {2, 0, 0});
  SimFixture::Run(*battle, 1);
  EXPECT_FLOAT_EQ(SimFixture::HpOf(*battle, enemy), 1000);
  EXPECT_TRUE(battle->UpdateObjects.empty());
}

// --- Grenade --------------------------------------------------------------------------------

std::shared_ptr<Perk_Grenade> Grenade(float count, float startCD, float shootCooldown) {
  // damageMod keeps its default here. The tests that leave it alone count on a burst of exactly
  // damageConst, 10 health.
  auto perk = std::make_shared<Perk_Grenade>();
  perk->count = count;
  perk->startCD = startCD;
  perk->shootCooldown = shootCooldown;
  perk->damageConst = 10;
  perk->expRadius = 0.5f;
  return perk;
}

TEST(GrenadeTwin, ThrowsOnTheVolleyClockAndBurstsAQuarterSecondLater) {
  SimFixture fixture;
  auto battle = fixture.Battle();
  const SimEnemyRef target = SimFixture::Place(*battle, {3, 0, 0});
  auto perk = Grenade(1, 1, 2);
  perk->damageMod = 2;
  perk->damageConst = 50;
  auto twin = Start(*perk, *battle);

  // Thrown at 1 s and at 3 s, each landing 0.25 s later for 10 × 2 + 50.
  SimFixture::Run(*battle, 1.2f);
  EXPECT_FLOAT_EQ(SimFixture::HpOf(*battle, target), 1000);
  SimFixture::Run(*battle, 0.1f);
  EXPECT_FLOAT_EQ(SimFixture::HpOf(*battle, target), 930);
  // This ends at 3.2 s, with the second grenade still in the air; the next run ends at 3.35 s,
  // after its landing at 3.25 s.
  SimFixture::Run(*battle, 1.9f);
  EXPECT_FLOAT_EQ(SimFixture::HpOf(*battle, target), 930);
  SimFixture::Run(*battle, 0.15f);
  EXPECT_FLOAT_EQ(SimFixture::HpOf(*battle, target), 860);
}

TEST(GrenadeTwin, AVolleyLeavesInOneStepAndAimsAtEveryEnemyBeforeAnyTwice) {
  // The aim is drawn at random, so one seed could cover both enemies by luck; eight make that
  // unlikely.
  for (int seed = 1; seed <= 8; ++seed) {
    SimFixture fixture;
    fixture.setup.seed = seed;
    auto battle = fixture.Battle();
    const SimEnemyRef east = SimFixture::Place(*battle, {2, 0, 0});
    const SimEnemyRef west = SimFixture::Place(*battle, {-2, 0, 0});
    // The cooldown of 100 s keeps a second volley out of the run, so all the damage counted comes
    // from these three grenades.
    auto perk = Grenade(2.5f, 0, 100);  // a fractional count throws one more
    auto twin = Start(*perk, *battle);

    battle->Step(kStep);
    EXPECT_EQ(Stepped<Perk_Grenade::SimGrenade>(*battle).size(), 3u) << "seed " << seed;
    SimFixture::Run(*battle, 1);
    const float eastLoss = 1000 - SimFixture::HpOf(*battle, east);
    const float westLoss = 1000 - SimFixture::HpOf(*battle, west);
    // Three bursts of 10 make 30. With two targets the split has to be 20 and 10, either way
    // round; 30 and 0 would mean one enemy was aimed at again before the other had its turn.
    EXPECT_FLOAT_EQ(eastLoss + westLoss, 30) << "seed " << seed;
    EXPECT_GE(eastLoss, 10) << "seed " << seed;
    EXPECT_GE(westLoss, 10) << "seed " << seed;
  }
}

TEST(GrenadeTwin, AimsOnlyAtTheThreeEnemiesNearestTheHero) {
  SimFixture fixture;
  auto battle = fixture.Battle();
  // Spawn order differs from distance order.
  const float xs[] = {7.5f, 1.5f, 6, 3, 4.5f};
  std::vector<SimEnemyRef> enemies;
  for (float x : xs) enemies.push_back(SimFixture::Place(*battle, {x, 0, 0}));
  // About sixty throws in 6 s, enough for each of the three nearest to be picked. The enemies
  // stand 1.5 apart, so a burst on one does not reach its neighbour.
  auto perk = Grenade(1, 0, 0.1f);
  // One point a burst keeps all five alive: a death among the three nearest would bring the next
  // enemy into the choice.
  perk->damageConst = 1;
  auto twin = Start(*perk, *battle);
  SimFixture::Run(*battle, 6);

  for (size_t i = 0; i < enemies.size(); ++i) {
    const float hp = SimFixture::HpOf(*battle, enemies[i]);
    // Sorted by distance the enemies stand at 1.5, 3, 4.5, 6 and 7.5, so 4.5 is the third and last
    // that may be hit.
    if (xs[i] <= 4.5f)
      EXPECT_LT(hp, 1000) << "x " << xs[i];
    else
      EXPECT_FLOAT_EQ(hp, 1000) << "x " << xs[i];
  }
}

TEST(GrenadeTwin, BurstsWhereTheEnemyStoodAtTheThrow) {
  SimFixture fixture;
  auto battle = fixture.Battle();
  UnitData walker;
  walker.Hp = 1000;
  walker.moveSpeed = 8;
  const SimEnemyRef runner = battle->PlaceEnemy(walker, {6, 0, 0});
  auto perk = Grenade(1, 0, 100);
  auto twin = Start(*perk, *battle);
  SimFixture::Run(*battle, 0.5f);
  // Shows that the enemy really walked away from the spot at x = 6; had it stood still, its full
  // health would say something else. At 8 a second it covers up to 2 during the 0.25 s flight.
  ASSERT_LT(battle->Get(runner)->Pos.x, 4.5f);
  EXPECT_FLOAT_EQ(SimFixture::HpOf(*battle, runner), 1000);
}

TEST(GrenadeTwin, WithNobodyToAimAtLandsWithinThreeOfTheHeroOnTheGround) {
  SimFixture fixture;
  auto battle = fixture.Battle();
  const engine::Vector3 hero{20, 0, -4};
  battle->Hero().Pos = hero;
  auto perk = Grenade(1, 0, 0);  // a volley every step
  auto twin = Start(*perk, *battle);

  float nearest = 100;
  float farthest = 0;
  for (int i = 0; i < 200; ++i) {
    battle->Step(kStep);
    for (const Perk_Grenade::SimGrenade* grenade : Stepped<Perk_Grenade::SimGrenade>(*battle)) {
      // The flight time is copied from the constant at the throw and not yet counted down, so
      // comparing floats for equality picks out exactly this step's grenades.
      if (grenade->flyTime != GrenadeRules::kSimFlightTime) continue;  // thrown in an earlier step
      const engine::Vector3 off = grenade->Pos - hero;
      EXPECT_EQ(off.y, 0);
      // A point of the generator's unit square, times 1 to 3.
      EXPECT_LE(std::abs(off.x), 3);
      // The limit holds for each axis and not for the distance: a corner at (3, 3) lies about 4.24
      // from the hero, which is why the farthest landing may pass 3.
      EXPECT_LE(std::abs(off.z), 3);
      nearest = std::min(nearest, off.magnitude());
      farthest = std::max(farthest, off.magnitude());
    }
  }
  EXPECT_LT(nearest, 1);   // not pushed out to a ring
  EXPECT_GT(farthest, 3);  // scaled beyond the unit square, into its corners
}

TEST(GrenadeTwin, AGrenadeInFlightLandsAfterItsTwinIsRemoved) {
  SimFixture fixture;
  auto battle = fixture.Battle();
  const SimEnemyRef enemy = SimFixture::Place(*battle, {3, 0, 0});
  auto perk = Grenade(1, 0, 0.5f);
  auto twin = Start(*perk, *battle);
  battle->Step(kStep);
  // Removed with one grenade in the air. At a cooldown of 0.5 s a twin still at work would throw
  // several more in the next 2 s, so 990 means the first grenade and no other.
  twin->OnRemove(*battle);
  SimFixture::Run(*battle, 2);
  EXPECT_FLOAT_EQ(SimFixture::HpOf(*battle, enemy), 990);
  // Both the twin and the landed grenade have left the battle's list.
  EXPECT_TRUE(battle->UpdateObjects.empty());
}

// --- Mines ----------------------------------------------------------------------------------

std::shared_ptr<Perk_Mine> Mine(int count, float lifeTime) {
  // A blast takes 10 × 1 + 30 = 40 health. The first volley is laid in the first step, and the
  // cooldown of 100 s makes it the only one unless a test changes it.
  auto perk = std::make_shared<Perk_Mine>();
  perk->count = count;
  perk->lifeTime = lifeTime;
  perk->startCD = 0;
  perk->shootCooldown = 100;
  perk->expRadius = 1;
  perk->damageMod = 1;
  perk->damageConst = 30;
  return perk;
}

TEST(MineTwin, LaysAWholeVolleyInOneStepBetweenItsRadiusAndTheHerosRange) {
  SimFixture fixture;
  auto battle = fixture.Battle();
  const engine::Vector3 hero{4, 0, -2};
  battle->Hero().Pos = hero;
  auto perk = Mine(5, 100);
  // Puts the inner limit at 0.3 × 10 = 3, leaving a band from 3 to 10 to check; the helper's value
  // of 1 would make both limits 10.
  perk->expRadius = 0.3f;
  perk->shootCooldown = 0.1f;
  auto twin = Start(*perk, *battle);

  battle->Step(kStep);
  EXPECT_EQ(Stepped<Perk_Mine::SimMine>(*battle).size(), 5u);
  SimFixture::Run(*battle, 2);
  const auto mines = Stepped<Perk_Mine::SimMine>(*battle);
  // Five mines every 0.1 s for 2 s come to about a hundred, and a life of 100 s keeps them all
  // lying. The bound of 50 leaves room for the exact number of volleys.
  ASSERT_GE(mines.size(), 50u);
  for (const Perk_Mine::SimMine* mine : mines) {
    const engine::Vector3 off = mine->Pos - hero;
    EXPECT_EQ(off.y, 0);
    // expRadius × Range to 1 × Range (Range 10).
    EXPECT_GE(off.magnitude(), 3 - 1e-4f);
    EXPECT_LE(off.magnitude(), 10 + 1e-4f);
  }
}

TEST(MineTwin, ArmsBeforeAnEnemyInReachSetsItOffThenBlastsOnceAfterItsFuse) {
  SimFixture fixture;
  auto battle = fixture.Battle();
  auto perk = Mine(1, 100);
  auto twin = Start(*perk, *battle);
  battle->Step(kStep);
  const auto laid = Stepped<Perk_Mine::SimMine>(*battle);
  ASSERT_EQ(laid.size(), 1u);
  // The spot is random, so the enemies are placed from it afterwards. It is copied because the
  // mine leaves the battle once it has blasted.
  const engine::Vector3 at = laid[0]->Pos;
  const SimEnemyRef onIt = SimFixture::Place(*battle, at);
  // 0.9 and 1.2 lie on either side of the blast radius of 1.
  const SimEnemyRef near = SimFixture::Place(*battle, at + engine::Vector3{0, 0, 0.9f});
  const SimEnemyRef off = SimFixture::Place(*battle, at + engine::Vector3{1.2f, 0, 0});

  // 0.5 s arming and 0.25 s fuse.
  SimFixture::Run(*battle, 0.7f);
  // 0.7 s is just short of arming plus fuse, 0.75 s; the next run goes past it.
  EXPECT_FLOAT_EQ(SimFixture::HpOf(*battle, onIt), 1000);
  SimFixture::Run(*battle, 0.2f);
  EXPECT_FLOAT_EQ(SimFixture::HpOf(*battle, onIt), 960);  // 10 × 1 + 30
  EXPECT_FLOAT_EQ(SimFixture::HpOf(*battle, near), 960);
  EXPECT_FLOAT_EQ(SimFixture::HpOf(*battle, off), 1000);
  // The enemy still stands on the spot, so a mine that stayed and went off again would take it
  // below 960.
  SimFixture::Run(*battle, 2);
  EXPECT_FLOAT_EQ(SimFixture::HpOf(*battle, onIt), 960);
  EXPECT_TRUE(Stepped<Perk_Mine::SimMine>(*battle).empty());
}

TEST(MineTwin, GoesOffWhenItsLifeRunsOutAndHitsWhatStandsThereAtTheBlast) {
  SimFixture fixture;
  auto battle = fixture.Battle();
  auto perk = Mine(1, 0.5f);
  auto twin = Start(*perk, *battle);
  battle->Step(kStep);
  Perk_Mine::SimMine* mine = Stepped<Perk_Mine::SimMine>(*battle).at(0);

  // The life of 0.5 s counts from the end of the 0.5 s arming, so the mine is due at about 1 s:
  // not yet triggered here, triggered after the next 0.15 s.
  SimFixture::Run(*battle, 0.9f);
  EXPECT_FALSE(mine->watch.triggered);
  SimFixture::Run(*battle, 0.15f);
  ASSERT_TRUE(mine->watch.triggered);
  // Placed after the trigger but before the fuse has burnt down. Its loss shows that the blast
  // picks its victims when it happens and not when the mine was set off.
  const SimEnemyRef late = SimFixture::Place(*battle, mine->Pos);
  SimFixture::Run(*battle, 0.3f);
  EXPECT_FLOAT_EQ(SimFixture::HpOf(*battle, late), 960);
}

TEST(MineTwin, ALifeOfZeroAndAnEnemyInReachSetItOffOnceAsItArms) {
  SimFixture fixture;
  auto battle = fixture.Battle();
  // With no life left and an enemy on top, both reasons to go off hold at the moment the mine
  // arms.
  auto perk = Mine(1, 0);
  auto twin = Start(*perk, *battle);
  battle->Step(kStep);
  const SimEnemyRef enemy = SimFixture::Place(*battle, Stepped<Perk_Mine::SimMine>(*battle).at(0)->Pos);
  SimFixture::Run(*battle, 0.7f);
  EXPECT_FLOAT_EQ(SimFixture::HpOf(*battle, enemy), 1000);
  SimFixture::Run(*battle, 3);
  // One blast leaves 960; a blast for each reason would leave 920.
  EXPECT_FLOAT_EQ(SimFixture::HpOf(*battle, enemy), 960);
}

// --- All three ------------------------------------------------------------------------------

struct Outcome {
  std::vector<float> hp;
  // Also compared, because two runs could leave the same health after drawing differently. The
  // floats are compared exactly, since a replay has to match to the bit.
  uint64_t randomState = 0;
  bool operator==(const Outcome&) const = default;
};

Outcome PlayAllThree(int seed) {
  SimFixture fixture;
  fixture.setup.seed = seed;
  // The fixture's hero never crits; giving it a chance brings critical hits into the comparison as
  // well.
  fixture.setup.heroStats.push_back({StatType::CriticalDamageChance, 30});
  fixture.setup.heroStats.push_back({StatType::CriticalDamageMultiplier, 2});
  auto battle = fixture.Battle();
  UnitData walker;
  walker.Hp = 300;
  walker.moveSpeed = 1;
  std::vector<SimEnemyRef> enemies;
  for (int i = 0; i < 12; ++i) {
    // Twelve steps of 0.52 radians spread the enemies almost all the way round the hero. They
    // start at 14, outside Range 10, and at speed 1 come into it after about 4 of the 12 seconds.
    const float angle = float(i) * 0.52f;
    enemies.push_back(battle->PlaceEnemy(walker, {14 * std::cos(angle), 0, 14 * std::sin(angle)}));
  }
  auto fire = FireLine();
  fire->mobHealthLoss = 0.1f;
  auto grenade = Grenade(2.5f, 0.5f, 0.7f);
  grenade->damageMod = 1.3f;
  grenade->expRadius = 1.5f;
  auto mine = Mine(3, 2);
  mine->shootCooldown = 1;
  mine->expRadius = 0.4f;
  // The starting order is part of the scenario: the twins share one battle and its generator, so
  // another order could hand the random draws out differently.
  std::vector<std::shared_ptr<ISimPerkImpl>> twins = {Start(*fire, *battle), Start(*grenade, *battle),
                                                      Start(*mine, *battle)};
  SimFixture::Run(*battle, 12);

  Outcome outcome;
  for (const SimEnemyRef ref : enemies) outcome.hp.push_back(SimFixture::HpOf(*battle, ref));
  outcome.randomState = battle->RandomGen().State();
  return outcome;
}

TEST(AreaTwins, TheSameSeedPlaysTheSameBattle) {
  const Outcome first = PlayAllThree(11);
  EXPECT_EQ(first, PlayAllThree(11));
  // A different seed has to end in a different state; otherwise the equality above would also hold
  // for a battle that ignored its seed.
  EXPECT_NE(first.randomState, PlayAllThree(12).randomState);
  // Something was hit, so the comparison means something.
  EXPECT_TRUE(std::any_of(first.hp.begin(), first.hp.end(), [](float hp) { return hp < 300; }));
}

}  // namespace
}  // namespace varnok
