// Burning, slowing and stunning on a unit, and the zone that keeps re-applying a buff.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/fx/ParticleEffect.h"
#include "game/battle/units/DebuffArea.h"
#include "game/battle/units/UnitAbility.h"
#include "game/battle/units/UnitBuffBurn.h"
#include "game/battle/units/UnitBuffSlow.h"
#include "game/battle/units/UnitBuffStun.h"
#include "tests/game/battle/units/UnitTestSupport.h"

namespace varnok::test {
namespace {

using BuffTest = BattleFixture;

// Each case applies the burn four times. The stacking case reaches the cap of 3, so a tick costs 7
// × 3 = 21 and not 28. The other case keeps a single stack worth 7. Either way the enemy carries
// one buff entry.
TEST_F(BuffTest, BurnTicksEveryIntervalForItsStacks) {
  struct Case {
    bool refresh;  // makeNewOnReapply false: stacks build up
    float perTick;
  };
  // (damageConst 2 + BonusDamage 10 × damageMod 0.5) × stacks
  for (const Case c : {Case{true, 21}, Case{false, 7}}) {
    SCOPED_TRACE(c.refresh);
    // A new controller per case starts DamageStat empty, so the "burn" total checked at the end
    // holds only this case's two ticks.
    bc = std::make_shared<BattleController>(std::make_shared<UnitSettings>());
    MakeUnit(BattleSide::Friend, {{StatType::BonusDamage, 10}});
    Unit* enemy = MakeUnit<Enemy>(BattleSide::Enemy, {{StatType::MaxHp, 1000}});
    UnitBuffData_Burn burn;
    burn.time = 10;
    burn.maxStacks = 3;
    burn.damageConst = 2;
    burn.damageMod = 0.5f;
    burn.damageTimer = 0.5f;
    burn.makeNewOnReapply = !c.refresh;
    for (int i = 0; i < 4; ++i) enemy->BuffAdd(burn.CreateImplementation());
    ASSERT_EQ(enemy->buffs().size(), 1u);

    // Three steps make 0.375 s, short of the 0.5 s interval, and the fourth lands on it. Eighths
    // add up exactly in binary, so no rounding can move a tick to a neighbouring step.
    Step(0.125f, 3);  // the first tick comes one full interval after the application
    EXPECT_FLOAT_EQ(enemy->HPTotal(), 1000);
    Step(0.125f);
    EXPECT_FLOAT_EQ(enemy->HPTotal(), 1000 - c.perTick);
    Step(0.125f, 4);
    EXPECT_FLOAT_EQ(enemy->HPTotal(), 1000 - 2 * c.perTick);
    EXPECT_FLOAT_EQ(bc->DamageStat["burn"], 2 * c.perTick);
  }
}

// Two applications of 0.5 must give 1 × (1 − 0.5) = 0.5 and not 0.25, whichever way reapplying is
// handled. When the buff ends, the speed has to return to exactly 1.
TEST_F(BuffTest, ReappliedSlowLowersAttackSpeedOnce) {
  for (const bool makeNew : {true, false}) {
    SCOPED_TRACE(makeNew);
    Unit* enemy = MakeUnit<Enemy>(BattleSide::Enemy, {{StatType::MaxHp, 10}, {StatType::AttackSpeed, 1}});
    enemy->debuffResist = 0.25f;
    UnitBuffData_Slow slow;
    slow.time = 2;
    slow.slow = 0.5f;
    slow.makeNewOnReapply = makeNew;
    enemy->BuffAdd(slow.CreateImplementation());
    enemy->BuffAdd(slow.CreateImplementation());
    EXPECT_FLOAT_EQ(enemy->CurrentStats.AttackSpeed(), 0.5f);
    Step(0.1f, 14);  // 1.4 s of the 2 × (1 − 0.25) = 1.5 s
    EXPECT_FLOAT_EQ(enemy->CurrentStats.AttackSpeed(), 0.5f);
    // Sixteen steps make 1.6 s, past the shortened 1.5 s.
    Step(0.1f, 2);
    EXPECT_TRUE(enemy->buffs().empty());
    EXPECT_FLOAT_EQ(enemy->CurrentStats.AttackSpeed(), 1);
  }
}

TEST_F(BuffTest, SlowBeyondTheWholeSpeedLeavesACrawlNotADivisionByZero) {
  Unit* enemy = MakeUnit<Enemy>(BattleSide::Enemy, {{StatType::MaxHp, 10}, {StatType::AttackSpeed, 1}});
  UnitBuffData_Slow slow;
  // 1 − 1.5 would be a negative speed, so SpeedMod has to stop at its lower bound.
  slow.slow = 1.5f;
  enemy->BuffAdd(slow.CreateImplementation());
  EXPECT_FLOAT_EQ(enemy->SpeedMod(), Unit::kMinSpeedMod);
}

TEST_F(BuffTest, StunHaltsTheWalkForItsWholeTimeAndTheAnimatorForTheBuff) {
  LoadUnitAssets();
  MakeUnit(BattleSide::Friend, {{StatType::MaxHp, 100}});
  auto* grunt = Spawn<Enemy>("units/enemies/grunt", BattleSide::Enemy, {0, 0, 10});
  ASSERT_NE(grunt, nullptr);
  // Resistance shortens the buff to 1 × (1 − 0.25) = 0.75 s but not the halt of the walk, which
  // keeps the full second. The two ends can therefore be told apart.
  grunt->debuffResist = 0.25f;
  grunt->BattleStart();
  // Half a second of walking first, so that the stun interrupts a real movement.
  Step(0.05f, 10);

  UnitBuffData_Stun stun;
  stun.time = 1;
  stun.objectNameFx = "Stunned";
  stun.fxTemplate = assets.GetRaw("units/fx/stun_stars");  // made on first use
  grunt->BuffAdd(stun.CreateImplementation());
  const engine::Vector3 held = grunt->position();
  EXPECT_FALSE(grunt->animator->enabled());
  auto* stars = grunt->GetChildByName("Stunned")->GetComponent<engine::ParticleEffect>();
  ASSERT_NE(stars, nullptr);
  EXPECT_TRUE(stars->isPlaying());

  Step(0.05f, 16);  // 0.8 s: the buff (0.75 s) is over, the AI still waits
  EXPECT_TRUE(grunt->buffs().empty());
  EXPECT_TRUE(grunt->animator->enabled());
  EXPECT_FALSE(stars->isPlaying());
  EXPECT_FLOAT_EQ(grunt->position().z, held.z);
  // The stun is now 1.2 s old, which leaves about 0.2 s of walking towards smaller z.
  Step(0.05f, 8);  // past the full second: walking again
  EXPECT_LT(grunt->position().z, held.z - 0.1f);
}

// Counts how often a zone puts its buff on a unit.
struct CountingBuff : UnitBuffData {
  // Mutable because the count is raised through the const reference that data() returns.
  mutable int applied = 0;
  std::shared_ptr<UnitBuffImpl> CreateImplementation() const override {
    struct Impl : UnitBuffImpl {
      using UnitBuffImpl::UnitBuffImpl;
      void OnApply(Unit& u) override {
        UnitBuffImpl::OnApply(u);
        // The cast holds because only CountingBuff creates this Impl, passing itself as the data.
        ++static_cast<const CountingBuff&>(data()).applied;
      }
    };
    return std::make_shared<Impl>(*this);
  }
};

TEST_F(BuffTest, ZoneBuffsOnEntryThenEveryUpdateTimeAndAfreshAfterLeaving) {
  MakeUnit(BattleSide::Friend, {{StatType::MaxHp, 100}});
  Unit* enemy = MakeUnit<Enemy>(BattleSide::Enemy, {{StatType::MaxHp, 10}}, {0, 0, 5});
  auto data = std::make_shared<CountingBuff>();
  // Shorter than the zone's update time of 1 s, so the buff runs out between two applications.
  data->time = 0.5f;
  engine::GameObject* zone = engine::GameObject::Create("Molotov");
  zone->transform()->SetPosition({0, 0, 5});
  auto* area = zone->AddComponent<DebuffArea>();
  area->Debuff = data;
  area->DebuffUpdateTime = 1;
  area->LifeTime = 10;
  area->SetRadius(2);
  area->bc = bc;
  const engine::Ref<DebuffArea> areaRef(area);  // the zone destroys itself at the end

  // Steps of 1/8 s keep the zone's clock exact.
  Step(0.125f);
  EXPECT_EQ(data->applied, 1);
  // The interval runs from the first application at 0.125 s, so the second is due at 1.125 s, on
  // the ninth step.
  Step(0.125f, 7);
  EXPECT_EQ(data->applied, 1);
  Step(0.125f);
  EXPECT_EQ(data->applied, 2);

  // Four units from the centre, outside the radius of 2. The enemy is back after 0.25 s, well
  // before the next regular application, so the third count can only come from entering again.
  enemy->transform()->SetPosition({0, 0, 9});
  Step(0.125f, 2);
  enemy->transform()->SetPosition({0, 0, 5.5f});
  Step(0.125f);
  EXPECT_EQ(data->applied, 3);

  // 1.5 s have passed, and 36 × 0.25 = 9 s more exceed the LifeTime of 10.
  Step(0.25f, 36);  // the zone's life runs out

  EXPECT_FALSE(areaRef);
}

}  // namespace
}  // namespace varnok::test
