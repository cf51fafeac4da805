// The molotov grenade and the molotov area: bottles land on the ring around the centre and
// leave burning zones; the area burns over the tower's whole reach and follows the range.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/random/Random.h"
#include "game/battle/units/DebuffArea.h"
#include "game/battle/units/UnitBuffBurn.h"
#include "game/items/UpgradeManager.h"
#include "game/perks/molotov/Perk_MolotovArea.h"
#include "game/perks/molotov/Perk_MolotovGrenade.h"
#include "tests/game/perks/PerksCFixture.h"

namespace varnok::test {
namespace {

// Both perks in these tests get this template. Its DebuffArea is what Zones() finds and counts,
// while the looping ring is only the picture.
constexpr const char* kZone = R"({"name": "Fire", "components": [
    {"$type": "DebuffArea"}, {"$type": "RingEffect", "radius": 1, "filled": true, "loop": true}]})";

std::shared_ptr<UnitBuffData_Burn> Burn() {
  auto burn = std::make_shared<UnitBuffData_Burn>();
  burn->time = 1;
  burn->damageConst = 2;
  burn->damageTimer = 0.25f;
  return burn;
}

std::vector<DebuffArea*> Zones() { return engine::Engine::Current()->scene().FindObjectsOfType<DebuffArea>(); }

// The point from the unit circle gives only a direction, since the distance must equal draw times
// range whatever that point's own length: a draw of 0.75 with range 8 lands 6 units out.
TEST(MolotovRulesTest, ABottleLandsOnTheRingAroundTheCentre) {
  engine::RandomGenerator random(3);
  for (int i = 0; i < 200; ++i) {
    const float draw = random.Range(0.5f, 1.0f);
    const engine::Vector3 p = Perk_MolotovGrenade::LandingPoint(random.insideUnitCircle(), draw, 8);
    EXPECT_NEAR(p.magnitude(), draw * 8, 1e-3f);
    EXPECT_EQ(p.y, 0);
  }
  // A zero vector has no direction to normalise, so the bottle must land on the centre itself.
  EXPECT_EQ(Perk_MolotovGrenade::LandingPoint({0, 0}, 1, 8), engine::Vector3::zero());
}

class MolotovTest : public PerksCTest {
 protected:
  std::shared_ptr<Perk_MolotovGrenade> MakeGrenade() {
    auto perk = std::make_shared<Perk_MolotovGrenade>();
    perk->title = "Molotov";
    // Far longer than the test runs, so no second volley adds zones to the count.
    perk->shootCooldown = 100;
    perk->startCD = 0;
    perk->launchDelay = 0;
    perk->bulletSpeed = 0;  // every bottle lands in the frame it is thrown
    perk->areaRadius = 1.5f;
    perk->areaLifeTime = 2;
    perk->areaDebuff = Burn();
    perk->areaDebuffUpdateTime = 0.5f;
    perk->zoneTemplate = Template(kZone);
    return perk;
  }
};

TEST_F(MolotovTest, BottlesLeaveBurningZonesOnTheRingThatBurnWhoeverStandsInThemUntilTheyGo) {
  StartCalmBattle();
  auto perk = MakeGrenade();
  perk->count = 4;
  perk->Apply();
  Step(4);  // one bottle a frame
  const std::vector<DebuffArea*> zones = Zones();
  ASSERT_EQ(zones.size(), 4u);
  for (const DebuffArea* zone : zones) {
    const float distance = zone->transform()->position().magnitude();
    // MakeGrenade sets no ring bounds, so half and whole range are the perk's own defaults.
    EXPECT_GE(distance, 0.5f * kRange - 1e-3f);
    EXPECT_LE(distance, 1.0f * kRange + 1e-3f);
    EXPECT_FLOAT_EQ(zone->Radius(), 1.5f);
  }

  // Someone stands in a zone: burnt again and again while it lasts, not after.
  Unit* inside = EnemyAt(zones[0]->transform()->position() + engine::Vector3(0.5f, 0, 0));
  // The zone is destroyed during the test. The Ref then turns false, where the raw pointers in
  // zones would dangle.
  const engine::Ref<DebuffArea> zone = zones[0];
  StepSeconds(0.6f);
  const float early = Lost(inside);
  EXPECT_GT(early, 0);
  StepSeconds(1.0f);
  EXPECT_GT(Lost(inside), early);
  EXPECT_GT(Damage("burn"), 0);
  // 0.6 + 1.0 + 1.6 = 3.2 s, just past the 2 s of the zone plus the 1 s a burn given at its very
  // end can last.
  StepSeconds(1.6f);  // the zone's 2 s are over, and the last burn's second too
  EXPECT_FALSE(zone);
  const float after = Lost(inside);
  StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(Lost(inside), after);
  EXPECT_EQ(Errors(), "");
}

TEST_F(MolotovTest, TheAreaCoversTheTowersReachAndFollowsTheRangeUntilItIsReplaced) {
  StartCalmBattle();
  auto perk = std::make_shared<Perk_MolotovArea>();
  perk->areaDebuff = Burn();
  perk->areaDebuffUpdateTime = 0.5f;
  perk->zoneTemplate = Template(kZone);
  perk->Apply();
  // No frame has passed since Apply, so the zone has to exist by the time that call returns.
  DebuffArea* area = perk->Area();
  ASSERT_NE(area, nullptr);
  EXPECT_FLOAT_EQ(area->Radius(), kRange);
  EXPECT_FLOAT_EQ(area->LifeTime, Perk_MolotovArea::kZoneLifeTime);

  // About 3.6 units out, so the burn is shown to work away from the centre.
  Unit* enemy = EnemyAt({3, 0, 2});
  StepSeconds(1);
  EXPECT_GT(Lost(enemy), 0);

  HeroUnit().CurrentStats[StatType::Range] = 10;
  // Changing the stat alone announces nothing; this event makes the perk read the range again. The
  // radius is checked without a frame between, so the update must happen inside Invoke.
  UpgradeManager::Instance().OnSessionUpgrade.Invoke();
  EXPECT_FLOAT_EQ(area->Radius(), 10);

  // Remove lets go of the zone but does not destroy it, and it must also end the subscription:
  // otherwise the event below would widen the zone to 12.
  perk->Remove();
  EXPECT_EQ(perk->Area(), nullptr);
  HeroUnit().CurrentStats[StatType::Range] = 12;
  UpgradeManager::Instance().OnSessionUpgrade.Invoke();
  ASSERT_EQ(Zones().size(), 1u);
  EXPECT_FLOAT_EQ(Zones()[0]->Radius(), 10) << "a removed level's zone keeps the radius it had";
}

}  // namespace
}  // namespace varnok::test
