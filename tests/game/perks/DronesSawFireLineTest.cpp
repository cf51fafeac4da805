// The saw, drone, super drone and fire line content as shipped, and a forfeit in the middle
// of everything they do (a merge, a volley, rockets in flight, a saw cutting, a ring
// burning) that touches nothing destroyed.
#include "tests/game/perks/DronesSawFireLineTest.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "game/perks/drones/Perk_Drone.h"
#include "game/perks/drones/Perk_Drone_Drone.h"
#include "game/perks/fireline/Perk_FireLine.h"
#include "game/perks/saw/CircularSaw.h"
#include "game/perks/saw/Perk_CircularSaw.h"
#include "game/perks/superdrone/Perk_DroneSuper.h"
#include "game/perks/superdrone/Rocket.h"

namespace varnok::test {
namespace {

const char* const kLines[][4] = {
    {"perks/saw/saw_1", "perks/saw/saw_2", "perks/saw/saw_3", nullptr},
    {"perks/drones/drone_1", "perks/drones/drone_2", "perks/drones/drone_3", "perks/superdrone/super_drone"},
    {"perks/fireline/fire_line_1", "perks/fireline/fire_line_2", "perks/fireline/fire_line_3", nullptr},
};

nlohmann::json ReadAsset(const std::string& path) {
  std::ifstream in(std::filesystem::path(VARNOK_ASSETS_DIR) / (path + ".json"));
  return nlohmann::json::parse(in);
}

bool Lists(const nlohmann::json& list, const std::string& path) {
  for (const auto& entry : list)
    if (entry.is_object() && entry.value("$ref", std::string()) == path) return true;
  return false;
}

TEST_F(PerksBTest, EachPerkKindShipsAsALineOfAtLeastThreeLevelsOfferedInTheGame) {
  StartBattleB();
  for (const auto& line : kLines) {
    const APerk* first = PerkAt<APerk>(line[0]).get();
    int levels = 0;
    for (const char* path : line) {
      if (path == nullptr) break;
      const auto perk = PerkAt<APerk>(path);
      ASSERT_NE(perk, nullptr);
      EXPECT_EQ(perk->Level(), levels) << path;
      EXPECT_EQ(perk->FirstInLine(), first) << path;
      ++levels;
    }
    EXPECT_GE(levels, 3) << line[0];
  }
  // The super drone tops the drone line and is marked as an ultimate.
  EXPECT_TRUE(PerkAt<APerk>("perks/superdrone/super_drone")->IsUltimate());

  // Every level is in the settings' perk list and in the perk list of every level played.
  const nlohmann::json settings = ReadAsset("Settings");
  const nlohmann::json levels = ReadAsset("battle/levels/level_01");
  nlohmann::json levelPerks;
  for (const auto& c : levels["components"])
    if (c.value("$type", std::string()) == "Level") levelPerks = c.value("_perks", nlohmann::json::array());
  for (const auto& line : kLines)
    for (const char* path : line) {
      if (path == nullptr) break;
      EXPECT_TRUE(Lists(settings["Perks"], path)) << path;
      EXPECT_TRUE(Lists(levelPerks, path)) << path;
    }
}

class ForfeitTest : public PerksBTest {
 protected:
  // Everything taken and running; then `beforeForfeit` seconds of battle and the forfeit.
  void ForfeitAfter(float beforeForfeit, bool rocketsInFlight) {
    StartBattleB();
    for (const float x : {2.0f, -2.5f, 9.0f}) PlaceWalker({x, 0, 1.5f}, 400);
    const auto saw = Take<Perk_CircularSaw>("perks/saw/saw_1");
    const auto fire = Take<Perk_FireLine>("perks/fireline/fire_line_1");
    for (const char* path : {"perks/drones/drone_1", "perks/drones/drone_2", "perks/drones/drone_3"})
      Take<Perk_Drone>(path);
    StepSeconds(1);
    const auto super = Take<Perk_DroneSuper>("perks/superdrone/super_drone");
    StepSeconds(beforeForfeit);

    std::vector<engine::Ref<engine::Object>> made;
    made.emplace_back(RuntimeOf<Perk_CircularSaw::Runtime>(*saw)->saw.get());
    made.emplace_back(RuntimeOf<Perk_FireLine::Runtime>(*fire)->obj.get());
    made.emplace_back(RuntimeOf<Perk_DroneSuper::Runtime>(*super)->drone.get());
    for (const auto& m : made) ASSERT_TRUE(m);
    const std::vector<Rocket*> rockets = Gm().gameObject()->scene().FindObjectsOfType<Rocket>();
    ASSERT_EQ(!rockets.empty(), rocketsInFlight);
    for (Rocket* rocket : rockets) made.emplace_back(rocket);

    Gm().HeroForceDeath();
    EXPECT_EQ(Gm().bc, nullptr);
    Step(180);
    for (const auto& m : made) EXPECT_FALSE(m) << "left behind after the level went";
    EXPECT_EQ(UnexpectedErrors(), "");
  }
};

TEST_F(ForfeitTest, InTheMiddleOfTheMergeTouchesNothingDestroyed) { ForfeitAfter(0.2f, false); }

TEST_F(ForfeitTest, WithRocketsInFlightTouchesNothingDestroyed) {
  // The launcher's first volley comes a cooldown after the merge and the launch.
  ForfeitAfter(0.5f + 0.25f + 4.0f + 0.3f, true);
}

}  // namespace
}  // namespace varnok::test
