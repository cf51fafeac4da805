/*
 * Follows perks through a battle with fake ones whose twins count their calls. A level-up or a
 * direct AddPerk picks a perk, asks it for a twin and applies that twin, which then enters the
 * battle's update list; taking the next perk of a line removes the twin before it. The tests check
 * which perk is picked, when twins join or leave, and in which step they are first and last
 * updated.
 */
#include <gtest/gtest.h>

#include "game/core/GameSettings.h"
#include "game/perks/APerk.h"
#include "game/sim/SimBattle.h"

namespace varnok {
namespace {

// Joins the update list by itself in OnApply, as a raw pointer, so OnRemove has to take it out
// before the twin is destroyed.
struct RecordingTwin : ISimPerkImpl {
  int applied = 0;
  int removed = 0;
  int steps = 0;
  std::shared_ptr<const ASimPerkExtraData> extra;

  void SimUpdate(float, SimBattle&) override { ++steps; }
  void OnApply(SimBattle& battle) override {
    ++applied;
    battle.UpdateObjects.push_back(this);
  }
  void OnRemove(SimBattle& battle) override {
    ++removed;
    battle.RemoveUpdate(this);
  }
};

class FakePerk : public APerk {
 public:
  // Mutable because CreateSimImpl is const. This second owner keeps the counters readable after
  // the battle has dropped the twin; it holds only the latest one, so a second battle with the
  // same perk replaces it.
  mutable std::shared_ptr<RecordingTwin> twin;

  std::shared_ptr<ISimPerkImpl> CreateSimImpl(std::shared_ptr<const ASimPerkExtraData> data) const override {
    twin = std::make_shared<RecordingTwin>();
    twin->extra = std::move(data);
    return twin;
  }

 protected:
  void OnApply() override {}
  void OnRemove() override {}
};

// The follow argument is the perk this one grows from: A2 follows A, so taking A2 retires A's
// twin.
std::shared_ptr<FakePerk> Perk(const std::string& title, std::shared_ptr<APerk> follow = nullptr) {
  auto perk = std::make_shared<FakePerk>();
  perk->title = title;
  perk->followPerk = std::move(follow);
  return perk;
}

class SimPerksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UnitData unit;
    unit.Hp = 10;
    // A level without a boss is rejected by the battle's constructor. This one is due at 50 s, far
    // beyond the few seconds stepped here, so it never interferes.
    info.SpawnBossData.push_back({50, {}, unit, false, false});
    level.Spawners = {{3, 0, 0}};
    level.spawnMults.push_back({{0, 1000}, 1});
    level.levelInfo = &info;
    settings.baseLevelExp = 10;
    settings.baseLevelExpMult = 1.2f;
    settings.perkWeightByLevel = {1, 1, 1};
    settings.perkGroupInfo.clear();
    a = Perk("A");
    a2 = Perk("A2", a);
    b = Perk("B");
    c = Perk("C");
    setup.seed = 5;
    setup.settings = &settings;
    setup.perks = {a, a2, b, c};
    setup.heroStats = {{StatType::MaxHp, 100}};
  }

  LevelInfo info;
  SimLevel level;
  GameSettings settings;
  SimSetup setup;
  std::shared_ptr<FakePerk> a, a2, b, c;
};

TEST_F(SimPerksTest, SeveralLevelsFromOneKillGiveOnePerk) {
  SimBattle battle(level, setup);
  // Levels cost 10, then 12, then about 14 exp, each 1.2 times the one before, so 37 passes three
  // thresholds at once and reaches level 4.
  battle.SetTotalExp(10 + 12 + 14 + 1);
  EXPECT_EQ(battle.CurrentLevel(), 4);
  EXPECT_EQ(battle.CurrentPerks().size(), 1u);
}

TEST_F(SimPerksTest, WithNoOfferLeftALevelUpTakesNothing) {
  setup.perks.clear();
  SimBattle battle(level, setup);
  battle.SetTotalExp(100);
  EXPECT_GT(battle.CurrentLevel(), 1);
  EXPECT_TRUE(battle.CurrentPerks().empty());
}

TEST_F(SimPerksTest, ThePreferredLineIsTakenAndGrownItsOldTwinLeaving) {
  // Preferences go in list order: C, then A. With both held, the third pick is A's follower, ahead
  // of the unlisted B.
  setup.prefferPerks = {c, a};
  auto extra = std::make_shared<ASimPerkExtraData>();
  // The extra data is keyed by the perk's address and must arrive at the twin as the same object.
  setup.perkExtraData[a2.get()] = extra;
  SimBattle battle(level, setup);
  battle.AddPerk();
  battle.AddPerk();
  battle.AddPerk();
  ASSERT_EQ(battle.CurrentPerks().size(), 3u);
  EXPECT_EQ(battle.CurrentPerks()[0], c);
  EXPECT_EQ(battle.CurrentPerks()[1], a);
  EXPECT_EQ(battle.CurrentPerks()[2], a2);  // the next level of a preferred line
  EXPECT_EQ(a->twin->removed, 1);
  EXPECT_EQ(a2->twin->applied, 1);
  EXPECT_EQ(a2->twin->extra, extra);
  EXPECT_EQ(battle.UpdateObjects.size(), 2u);  // C and A2
}

TEST_F(SimPerksTest, ALevelUpFromABulletKillReachesOnlyTheTwinsAfterTheBullet) {
  // A's twin joins while a bullet is in flight; the bullet's kill levels the hero up and
  // takes A2. A, later in the step's snapshot, still steps in that step; A2 waits a step.
  setup.perks = {a, a2};
  setup.prefferPerks = {a};
  setup.heroStats = {{StatType::MaxHp, 100}, {StatType::BonusDamage, 5}, {StatType::AttackSpeed, 2},
                     {StatType::Range, 5}};
  SimBattle battle(level, setup);
  battle.Begin();
  UnitData victim;
  // Health 5 matches the hero's BonusDamage and Exp 10 the cost of the first level, so this kill
  // brings exactly one level-up.
  victim.Hp = 5;
  victim.Exp = 10;
  const SimEnemyRef enemy = battle.PlaceEnemy(victim, {2, 0, 0});
  // The limit of 120 steps, two seconds, makes a hero who never shoots fail the ASSERT below
  // instead of looping forever.
  for (int i = 0; i < 120 && battle.BulletsInFlight() == 0; ++i) battle.Step(1.0f / 60);
  ASSERT_EQ(battle.BulletsInFlight(), 1u);
  // Has to come after the shot: A's twin then stands behind the bullet in the update order, which
  // is the case under test.
  battle.AddPerk();
  ASSERT_EQ(battle.CurrentPerks().size(), 1u);
  int stepsOfA = 0;
  for (int i = 0; i < 120 && battle.IsAlive(enemy); ++i) {
    // Read before each step, so after the loop it holds A's count from just before the killing
    // step; the checks below expect one more, and no further one after that.
    stepsOfA = a->twin->steps;
    battle.Step(1.0f / 60);
  }
  ASSERT_FALSE(battle.IsAlive(enemy));
  ASSERT_EQ(battle.CurrentPerks().size(), 2u);
  EXPECT_EQ(a->twin->removed, 1);
  EXPECT_EQ(a->twin->steps, stepsOfA + 1);
  EXPECT_EQ(a2->twin->steps, 0);
  battle.Step(1.0f / 60);
  EXPECT_EQ(a->twin->steps, stepsOfA + 1);
  EXPECT_EQ(a2->twin->steps, 1);
}

TEST_F(SimPerksTest, WithoutAPreferenceThePickIsSeededAndRepeats) {
  std::vector<std::string> first;
  // Both battles start from the same setup and seed; the first records its order of picks and the
  // second must repeat it.
  for (int run = 0; run < 2; ++run) {
    SimBattle battle(level, setup);
    for (int i = 0; i < 4; ++i) battle.AddPerk();
    std::vector<std::string> titles;
    for (const auto& perk : battle.CurrentPerks()) titles.push_back(perk->title);
    EXPECT_EQ(titles.size(), 4u);
    if (run == 0) first = titles;
    else EXPECT_EQ(titles, first);
  }
}

// NoTwin leaves CreateSimImpl as APerk has it. The battle is still constructed without complaint;
// the exception comes out of AddPerk, once the perk is picked.
TEST_F(SimPerksTest, APerkWithoutATwinEndsTheBattleWithAnError) {
  class NoTwin : public APerk {
   protected:
    void OnApply() override {}
    void OnRemove() override {}
  };
  setup.perks = {std::make_shared<NoTwin>()};
  SimBattle battle(level, setup);
  EXPECT_THROW(battle.AddPerk(), PerkSimNotImplemented);
}

}  // namespace
}  // namespace varnok
