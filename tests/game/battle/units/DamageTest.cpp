// The damage pipeline of the battle controller: critical draw, defence, rounding, the
// events of a hit and a kill, and healing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/battle/units/UnitTestSupport.h"

namespace varnok::test {
namespace {

using DamageTest = BattleFixture;

// 400 critical hits of 20 take 8000 at most, so the target survives every run and each hit shows
// its full number.
constexpr float kBigHp = 1e6f;

std::vector<std::string> TextsOf(const std::vector<FlyTextRequest>& texts) {
  std::vector<std::string> out;
  for (const auto& t : texts) out.push_back(t.text);
  return out;
}

TEST_F(DamageTest, CriticalDrawFollowsTheChanceAndReplaysFromTheSeed) {
  UnitSettings settings;
  struct Case {
    float chance;
    int minCrits, maxCrits;
  };
  // At 50 % the mean is 200 critical hits with a standard deviation of 10, so the bounds lie four
  // deviations out. At 0 and 100 % the count must be exact.
  for (const Case c : {Case{0, 0, 0}, Case{50, 160, 240}, Case{100, 400, 400}}) {
    SCOPED_TRACE(c.chance);
    auto run = [&] {
      // Both runs share the fixture's list, so it is emptied here and each run returns only its
      // own 400 texts.
      texts.clear();
      Unit* hero = MakeUnit(BattleSide::Friend, {{StatType::CriticalDamageChance, c.chance},
                                                 {StatType::CriticalDamageMultiplier, 2}});
      Unit* target = MakeUnit<Enemy>(BattleSide::Enemy, {{StatType::MaxHp, kBigHp}});
      for (int i = 0; i < 400; ++i) bc->ProcessDamage(hero, 10, target, "hero");
      return texts;
    };
    // The seed is set before the units are made, and again in the same place for the second run.
    // Any draw made while creating them then shifts both sequences alike.
    engine::Random::InitState(7);
    const std::vector<FlyTextRequest> first = run();
    int crits = 0;
    for (const auto& t : first) {
      const bool crit = t.text == "20";
      ASSERT_TRUE(crit || t.text == "10") << t.text;
      EXPECT_EQ(t.color == settings.colorDamageCrit, crit);
      crits += crit;
    }
    EXPECT_GE(crits, c.minCrits);
    EXPECT_LE(crits, c.maxCrits);

    engine::Random::InitState(7);
    // Comparing the texts in order checks which hits were critical, not just how many.
    EXPECT_EQ(TextsOf(run()), TextsOf(first));
  }
}

// The loss is (1 − shares) × 10 − absolute, never below zero. The shares are the plain defence
// plus, against an enemy actor, the one matching its boss flag.
TEST_F(DamageTest, DefenceDependsOnWhoStrikes) {
  struct Case {
    const char* name;
    BattleSide actorSide;
    bool boss;
    float defence, fromBoss, fromNormal, absolute;
    float expectedLoss;
  };
  // The two shares differ in the first three rows so that a mix-up shows: taking the normal share
  // for the boss would give (1 − 0.7) × 10 − 1 = 2 instead of 4.
  const Case cases[] = {
      // (1 − (0.2 + 0.3)) × 10 − 1
      {"boss enemy", BattleSide::Enemy, true, 0.2f, 0.3f, 0.5f, 1, 4},
      // (1 − (0.2 + 0.1)) × 10 − 1: the boss share does not apply
      {"normal enemy", BattleSide::Enemy, false, 0.2f, 0.3f, 0.1f, 1, 6},
      // the hero and perks meet only the plain defence
      {"hero", BattleSide::Friend, false, 0.2f, 0.3f, 0.1f, 1, 7},
      // defence of 100 % or more leaves nothing
      {"full defence", BattleSide::Enemy, true, 0.6f, 0.5f, 0, 0, 0},
      {"armour over the hit", BattleSide::Friend, false, 0, 0, 0, 12, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Unit* actor = MakeUnit(c.actorSide, {}, {}, c.boss);
    Unit* target = MakeUnit(Opposite(c.actorSide), {{StatType::MaxHp, 100},
                                                    {StatType::DefenseMultiplier, c.defence},
                                                    {StatType::DefenseFromBossMultiplier, c.fromBoss},
                                                    {StatType::DefenseFromNormalMultiplier, c.fromNormal},
                                                    {StatType::AbsoluteDefense, c.absolute}});
    bc->ProcessDamage(actor, 10, target, "enemy");
    EXPECT_FLOAT_EQ(100 - target->HPTotal(), c.expectedLoss);
  }
}

TEST_F(DamageTest, DamageThatRoundsToZeroRaisesNothingButCounts) {
  Unit* hero = MakeUnit(BattleSide::Friend, {});
  Unit* target = MakeUnit<Enemy>(BattleSide::Enemy, {{StatType::MaxHp, 50}, {StatType::AbsoluteDefense, 5}});
  int events = 0;
  // One counter serves all four events, since none of them may fire.
  target->OnHPChange.Subscribe([&] { ++events; });
  target->OnHitAction.Subscribe([&] { ++events; });
  hero->OnGiveDamage.Subscribe([&](Unit*) { ++events; });
  bc->OnProcessDamage.Subscribe([&] { ++events; });

  bc->ProcessDamage(hero, 3, target, "mine");
  EXPECT_EQ(events, 0);
  EXPECT_TRUE(texts.empty());
  EXPECT_FLOAT_EQ(target->HPTotal(), 50);
  // The statistic takes the 3 points as dealt, before the armour of 5 removes them.
  EXPECT_FLOAT_EQ(bc->DamageStat["mine"], 3);
}

// Handlers of the death blow and of the death still see the old kill count; only OnProcessDamage
// sees the new one. OnGiveDamage is subscribed too, and its absence from the expected order shows
// that a killing hit does not raise it.
TEST_F(DamageTest, KillRunsDeathBlowThenDeathThenCountsTheKill) {
  Unit* hero = MakeUnit(BattleSide::Friend, {});
  Unit* target = MakeUnit<Enemy>(BattleSide::Enemy, {{StatType::MaxHp, 30}});
  std::vector<std::string> order;
  hero->OnGiveDamage.Subscribe([&](Unit*) { order.push_back("give"); });
  hero->OnDeathBlow.Subscribe([&](Unit* t) {
    EXPECT_EQ(t, target);
    order.push_back("blow kills=" + std::to_string(bc->KillStat["hero"]));
  });
  target->OnDeath.Subscribe([&] { order.push_back("death kills=" + std::to_string(bc->KillStat["hero"])); });
  bc->OnProcessDamage.Subscribe([&] { order.push_back("processed kills=" + std::to_string(bc->KillStat["hero"])); });

  bc->ProcessDamage(hero, 100, target, "hero");

  EXPECT_EQ(order, (std::vector<std::string>{"blow kills=0", "death kills=0", "processed kills=1"}));
  EXPECT_FLOAT_EQ(bc->DamageStat["hero"], 30);  // what the hit could take
  EXPECT_EQ(bc->AllUnits().size(), 1u);         // the dead left the battle
  EXPECT_TRUE(texts.empty());                   // a normal killing hit shows no number
}

// The first hit leaves 10 − 5 = 5 health, then its handler kills the unit from inside that call.
// When the outer call resumes, it must not run the death again or credit "hero", because the kill
// belongs to "turret".
TEST_F(DamageTest, DeathRunsOnceEvenWhenAHandlerFinishesTheUnit) {
  Unit* hero = MakeUnit(BattleSide::Friend, {});
  Unit* target = MakeUnit<Enemy>(BattleSide::Enemy, {{StatType::MaxHp, 10}});
  int deaths = 0, blows = 0;
  target->OnDeath.Subscribe([&] { ++deaths; });
  hero->OnDeathBlow.Subscribe([&](Unit*) { ++blows; });
  // A perk that reacts to a hit with a second, lethal hit on the same unit.
  bool reacted = false;
  target->OnHitAction.Subscribe([&] {
    // The flag is set before the nested hit, so the handler cannot call itself again through that
    // hit.
    if (std::exchange(reacted, true)) return;
    bc->ProcessDamage(hero, 100, target, "turret");
  });

  bc->ProcessDamage(hero, 5, target, "hero");
  bc->ProcessDamage(hero, 5, target, "hero");  // aimed at the dead: ignored
  target->Death();                              // a cheat's second call

  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(blows, 1);
  EXPECT_EQ(bc->KillStat["turret"], 1);
  EXPECT_EQ(bc->KillStat["hero"], 0);
}

// A multiplier of 1 keeps the critical hit at 10: the survivor falls to 90, while the victim with
// 5 dies. Unlike a normal killing hit, a critical one does show its number.
TEST_F(DamageTest, KillingCriticalTextRisesHalfAUnit) {
  Unit* hero = MakeUnit(BattleSide::Friend, {{StatType::CriticalDamageChance, 100},
                                             {StatType::CriticalDamageMultiplier, 1}});
  Unit* survivor = MakeUnit<Enemy>(BattleSide::Enemy, {{StatType::MaxHp, 100}});
  Unit* victim = MakeUnit<Enemy>(BattleSide::Enemy, {{StatType::MaxHp, 5}});
  bc->ProcessDamage(hero, 10, survivor, "hero");
  bc->ProcessDamage(hero, 10, victim, "hero");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_FLOAT_EQ(texts[0].position.y, survivor->StatusBarPosition().y);
  EXPECT_FLOAT_EQ(texts[1].position.y, victim->StatusBarPosition().y + 0.5f);
}

TEST_F(DamageTest, HealShowsItsRoundedAmountAndStopsAtMaxHp) {
  Unit* healer = MakeUnit<Enemy>(BattleSide::Enemy, {{StatType::MaxHp, 10}});
  Unit* ally = MakeUnit<Enemy>(BattleSide::Enemy, {{StatType::MaxHp, 20}});
  bc->ProcessHeal(healer, 2.5f, ally);  // already full: shown, nothing changes
  ASSERT_EQ(texts.size(), 1u);
  // 2.5 lies halfway between two integers, so either rounding is accepted.
  EXPECT_TRUE(texts[0].text == "+2" || texts[0].text == "+3") << texts[0].text;
  EXPECT_FLOAT_EQ(texts[0].scale.x, 0.5f);
  EXPECT_FLOAT_EQ(ally->HPTotal(), 20);

  ally->SetHPTotal(12);
  bc->ProcessHeal(healer, 100, ally);
  EXPECT_FLOAT_EQ(ally->HPTotal(), 20);
}

// The limit itself counts as dead: 0.5 is not alive, 0.51 is. Each of the four values differs from
// the one before, starting from 10, so each raises one event.
TEST_F(DamageTest, AliveMeansHealthAboveHalfAPoint) {
  Unit* unit = MakeUnit(BattleSide::Friend, {{StatType::MaxHp, 10}});
  int changes = 0;
  unit->OnHPChange.Subscribe([&] { ++changes; });
  struct Case {
    float hp;
    bool alive;
  };
  for (const Case c : {Case{0.5f, false}, Case{0.51f, true}, Case{1.5f, true}, Case{0, false}}) {
    unit->SetHPTotal(c.hp);
    EXPECT_EQ(unit->Alive(), c.alive) << c.hp;
  }
  EXPECT_EQ(changes, 4);
  unit->SetHPTotal(0);    // unchanged: no event
  unit->SetHPTotal(999);  // clamped to MaxHp
  // Only the second call adds an event, as it lifts the health from 0 to 10.
  EXPECT_EQ(changes, 5);
  EXPECT_FLOAT_EQ(unit->HPTotal(), 10);
}

}  // namespace
}  // namespace varnok::test
