/*
 * Runs the endless road headless and checks that its pieces stay joined, that enemies come and
 * that leaving clears up. One fixture plays the real road scene through the game driver, one boots
 * the game on a changed copy of the assets, and one builds a road in code from tiny pieces. The
 * road lays pieces ahead and lists them in parts; those that left the screen wait outside that
 * list for a delayed destroy. Tests therefore step frame by frame and compare the list, the
 * waiting count and what the scene holds.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/templates/Template.h"
#include "game/GameModule.h"
#include "game/battle/road/RoadLevel.h"
#include "game/battle/road/RoadPart.h"
#include "game/battle/units/BattleController.h"
#include "game/battle/units/Projectile.h"
#include "game/battle/units/Unit.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameDriver.h"
#include "tests/support/TempDir.h"

namespace varnok {
namespace {

constexpr float kFrame = 1.0f / 60;

float Gap(engine::Vector3 a, engine::Vector3 b) { return engine::Vector3::Distance(a, b); }

// The road scene as the window opens it, played headless.
class RoadScene : public ::testing::Test {
 protected:
  RoadScene() {
    test::DriverOptions options;
    options.mainScene = "scenes/road";
    driver = std::make_unique<test::GameDriver>(options);
    driver->Step(kFrame);
    // Looked up after the first step, when the scene is loaded and the road has laid its first
    // pieces.
    road = driver->engine().scene().FindObjectOfType<RoadLevel>();
    camera = engine::Camera::main();
  }
  engine::Scene& scene() { return driver->engine().scene(); }
  // Every listed piece joins the next, and each shows a joint on screen.
  void ExpectAWholeRoad() {
    // Written as i + 1 < size because size() - 1 would wrap round to a huge number on an empty
    // road.
    for (size_t i = 0; i + 1 < road->parts.size(); ++i)
      EXPECT_LT(Gap(road->parts[i]->LinkTop()->position(), road->parts[i + 1]->LinkBottom()->position()), 1e-3f);
  }

  std::unique_ptr<test::GameDriver> driver;
  RoadLevel* road = nullptr;
  engine::Camera* camera = nullptr;
};

TEST_F(RoadScene, TenSecondsLayAndClearPiecesAndBringEnemiesTheHeroShoots) {
  ASSERT_NE(road, nullptr);
  ASSERT_NE(camera, nullptr);
  ASSERT_FALSE(road->parts.empty());
  // A Ref turns false once its object is destroyed, which the check after the loop relies on; a
  // raw pointer would dangle.
  const engine::Ref<RoadPart> firstPiece = road->parts.front();
  const engine::Vector3 heroAt = road->_hero->transform()->position();
  // The ids are gathered over all frames, so pieces and enemies that have gone since still count.
  std::set<uint64_t> pieces, enemies;
  size_t waited = 0;
  // 600 frames of 1/60 s make the ten seconds.
  for (int frame = 0; frame < 600; ++frame) {
    driver->Step(kFrame);
    for (const auto& part : road->parts) pieces.insert(part->GetInstanceID());
    for (const auto& unit : road->BC->AllUnits())
      if (unit && unit->Side == BattleSide::Enemy) enemies.insert(unit->GetInstanceID());
    waited = std::max(waited, road->PartsWaitingToGo());
    ExpectAWholeRoad();
    // Stops at the first broken frame, which would otherwise report the same gap up to 600 times.
    if (HasFailure()) return;
  }
  EXPECT_FALSE(firstPiece) << "the first piece left the screen and went";
  EXPECT_GT(pieces.size(), 6u) << "pieces were laid ahead";
  EXPECT_GT(waited, 0u);
  EXPECT_GT(enemies.size(), 2u);
  EXPECT_GT(road->BC->KillStat["hero"], 0);
  // The hero stays where the camera looks; the camera follows it by position.
  EXPECT_LT(Gap(road->_hero->transform()->position(), heroAt), 1e-3f);
  EXPECT_LT(Gap(camera->transform()->position(), heroAt + road->camPos), 1e-3f);
  // Starts at the camera's own object and climbs to the root, so the hero is ruled out at any
  // height.
  for (const engine::GameObject* above = camera->gameObject(); above != nullptr; above = above->parent())
    EXPECT_NE(above, road->_hero->gameObject()) << "never the hero's child";
  // A piece in the scene is either listed or waiting to go; more than the sum would mean that one
  // was left behind.
  EXPECT_LE(scene().FindObjectsOfType<RoadPart>().size(), road->parts.size() + road->PartsWaitingToGo());
}

TEST_F(RoadScene, TheCameraOutlivesTheHero) {
  const engine::Ref<engine::Camera> kept(camera);
  const engine::Vector3 at = camera->transform()->position();
  engine::Destroy(road->_hero->gameObject());
  driver->StepSeconds(3, kFrame);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->transform()->position(), at);
  ExpectAWholeRoad();
}

TEST_F(RoadScene, LeavingTheModeRestoresTheCameraAndClearsShotsEnemiesAndDyingPieces) {
  const engine::Vector3 before = road->cameraPos;
  EXPECT_EQ(before, (engine::Vector3{0, 30, 0})) << "where the scene placed the camera";
  // Until a shot is in the air and a piece waits for its delayed destroy.
  for (int frame = 0; frame < 1200; ++frame) {
    // The three conditions must hold in the same frame, and they are tested before the step, so
    // the loop leaves the scene as it found it. It gives up after 1200 frames, or 20 s.
    if (road->PartsWaitingToGo() > 0 && !scene().FindObjectsOfType<Projectile>().empty() &&
        road->BC->CountAlive(BattleSide::Enemy) > 0)
      break;
    driver->Step(kFrame);
  }
  ASSERT_GT(road->PartsWaitingToGo(), 0u);
  road->gameObject()->SetActive(false);
  // Switching the object off ends the mode; the frame after it lets the pending destroys happen
  // before the scene is searched.
  driver->Step(kFrame);
  EXPECT_EQ(camera->transform()->position(), before);
  EXPECT_TRUE(scene().FindObjectsOfType<Projectile>(true).empty());
  EXPECT_EQ(road->BC->CountAlive(BattleSide::Enemy), 0);
  EXPECT_EQ(road->PartsWaitingToGo(), 0u);
  EXPECT_EQ(scene().FindObjectsOfType<RoadPart>(true).size(), road->parts.size()) << "only the listed pieces are left";
}

// Scenes and pieces written into a copy of the game's assets.
class RoadAssets : public ::testing::Test {
 protected:
  RoadAssets() {
    // Works on a copy, so the broken templates written by a test do not reach the game's own
    // assets.
    std::filesystem::copy(VARNOK_ASSETS_DIR, dir.path(), std::filesystem::copy_options::recursive);
  }
  void Write(const std::string& path, const std::string& json) {
    std::ofstream(dir.path() / (path + ".json")) << json;
  }
  std::string BootErrors() {
    GameOptions options;
    options.assetsDir = dir.path();
    options.dataDir = data.path();
    options.seedGiven = true;
    options.clock = std::make_shared<engine::FakeClock>();
    options.calendar = std::make_shared<engine::FakeCalendar>();
    GameApp game;
    // An empty string means that the game booted.
    return game.Boot(options) ? std::string() : game.errorReport();
  }
  test::TempDir dir{"varnok-road-assets"};
  test::TempDir data{"varnok-road-data"};
};

TEST_F(RoadAssets, ARoadWithoutPiecesOrWithAPieceOfOneJointIsALoadError) {
  // Both joints sit at z = 2, so the piece has no length: the next one would join at the same spot
  // and the road would not get any further.
  Write("battle/road/pieces/point", R"({"$type": "Template", "name": "Point",
    "components": [{"$type": "RoadPart", "_linkTop": {"$node": "Top"}, "_linkBottom": {"$node": "Bottom"}}],
    "children": [{"name": "Top", "position": [0, 0, 2]}, {"name": "Bottom", "position": [0, 0, 2]}]})");
  Write("scenes/empty_road", R"({"$type": "Template", "name": "EmptyRoad",
    "children": [{"name": "Road", "components": [{"$type": "RoadLevel", "roadHolder": {"$node": "Road"},
                                                   "roadPartTemplates": []}]}]})");
  // Both bad assets go into one boot, which shows that the first error does not hide the second.
  const std::string errors = BootErrors();
  EXPECT_NE(errors.find("point.json"), std::string::npos) << errors;
  EXPECT_NE(errors.find("a bottom joint apart from the top joint"), std::string::npos) << errors;
  EXPECT_NE(errors.find("empty_road.json"), std::string::npos) << errors;
  EXPECT_NE(errors.find("at least one road piece"), std::string::npos) << errors;
}

// A road built in code from pieces far shorter than the screen.
class ShortPieces : public test::EngineFixture {
 protected:
  ShortPieces() {
    RegisterGameTypes();
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 30, 0});
    cam->transform()->SetRotation(engine::Quaternion::Euler(90, 0, 0));
    cam->AddComponent<engine::Camera>()->orthographicSize = 12;
    // The joints are 0.01 apart, so it takes 100 pieces to cover one unit of road and the cap per
    // frame is reached long before the screen is full.
    piece = std::make_shared<engine::RawAsset>(engine::RawAsset{"", "Template", engine::Json::parse(R"({
      "name": "Sliver",
      "components": [{"$type": "RoadPart", "_linkTop": {"$node": "Top"}, "_linkBottom": {"$node": "Bottom"}}],
      "children": [{"name": "Top", "position": [0, 0, 0.005]}, {"name": "Bottom", "position": [0, 0, -0.005]},
                   {"name": "Spawner", "components": [{"$type": "RoadSpawner", "enemyTemplates": []}]}]})")});
  }
  RoadLevel* MakeRoad() {
    engine::GameObject* object = engine::GameObject::Create("Road");
    // The object stays off while the holder and the pieces are set, so the road does not start
    // without them.
    object->SetActive(false);
    auto* level = object->AddComponent<RoadLevel>();
    level->roadHolder = engine::GameObject::Create("Pieces", object->transform())->transform();
    level->roadPartTemplates = {piece};
    object->SetActive(true);
    return level;
  }
  engine::TemplateRef piece;
};

TEST_F(ShortPieces, AFrameLaysAtMostItsCapAndAnEmptySpawnerBringsNoOne) {
  engine::LogCapture log;
  RoadLevel* level = MakeRoad();
  Step(kFrame);  // the first pieces at the start, more in the frame step
  // Two batches at most: one at the start and one in the frame's step.
  EXPECT_LE(level->parts.size(), size_t(2 * RoadLevel::kMaxPartsPerFrame));
  Step(kFrame, 10);
  // Ten more frames add up to ten more batches, 12 in all. The road may fall short of the screen's
  // edge, but it does not lay more in a frame to catch up.
  EXPECT_LE(level->parts.size(), size_t(12 * RoadLevel::kMaxPartsPerFrame));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u) << "told once";
  EXPECT_TRUE(scene().FindObjectsOfType<Unit>().empty());
  // Every new piece went on at a joint on screen: the road is one chain.
  for (size_t i = 0; i + 1 < level->parts.size(); ++i)
    EXPECT_LT(Gap(level->parts[i]->LinkTop()->position(), level->parts[i + 1]->LinkBottom()->position()), 1e-4f);
}

}  // namespace
}  // namespace varnok
